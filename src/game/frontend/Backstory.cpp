#include "game/frontend/Backstory.h"

#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "game/core/AudioManager2D.h"
#include "game/frontend/PlayStart.h"

namespace Quorvale {

void Backstory::Tell(Component& teller, Ref<Text> label, std::string text,
                     std::string_view narration, float secondsPerLetter) {
  label_ = label;
  if (!fit_) fit_.emplace(*label);
  // The page is laid out for the longer story, and the shorter sits in the middle of it.
  fit_->Fit(*label, text);
  text_ = std::move(text);
  AudioManager2D::instance->StoryTellPack.PlayAudio(narration);
  teller.Restart(typing_, Type(secondsPerLetter));
}

void Backstory::Skip() {
  AudioManager2D::instance->StoryTellPack.MainAudioSource->Stop();
  typing_.Stop();
  BeginGame();
}

void Backstory::BeginGame() {
  if (label_) label_->text = text_;
  PlayStart::NewGame();
}

Routine Backstory::Type(float secondsPerLetter) {
  constexpr float kPauseAtEnd = 1;
  const Routine typing = Typewrite(label_, text_, secondsPerLetter);
  co_await typing;
  co_await GameSeconds(kPauseAtEnd);
  BeginGame();
}

}  // namespace Quorvale
