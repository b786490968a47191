// The groups of the mixer, each with a volume slider in the settings.
#pragma once

namespace Quorvale {

// Master has no slider of its own; VFX is the ambience: rain, thunder, hums.
enum class MixerGroup { Master, Music, VFX, SFX, VoiceOver };

}  // namespace Quorvale
