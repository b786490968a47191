// Has the installed synthesisers say a text in one of the voices of content/voices/speakers.yaml.
#pragma once

#include <string>

#include "bake/sound/Signal.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// `haste` multiplies the voice's own pace. The result has no silence at either end, and no effects.
Signal Speak(const std::string& text, const Data& voice, float haste);

}  // namespace Quorvale::Bake
