#include "engine/ui/Typewriter.h"

#include "engine/ui/Characters.h"
#include "engine/ui/Text.h"

namespace Quorvale {

Routine Typewrite(Ref<Text> label, std::string text, float secondsPerLetter, Clock clock) {
  label->text.clear();
  // What a frame overshoots is carried over, so the pace does not depend on the frame rate.
  float wait = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = CharacterEnd(text, at);
    label->text.append(text, at, end - at);
    for (; at < end; NextCodePoint(text, at)) wait += secondsPerLetter;
    for (; wait > 0; wait -= Time::Delta(clock)) co_await NextFrame();
  }
}

}  // namespace Quorvale
