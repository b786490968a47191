// Types text into a label by whole visible characters, so that a conjunct never shows half made.
#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace Quorvale {

class Text;

// Empties the label and shows the first character at once. Each character is followed by a wait for
// every code point in it, which keeps Hindi in step with its narration.
Routine Typewrite(Ref<Text> label, std::string text, float secondsPerLetter,
                  Clock clock = Clock::Game);

}  // namespace Quorvale
