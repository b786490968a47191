// Sounds made from nothing.
#pragma once

#include "bake/sound/Effects.h"

namespace Quorvale::Bake {

enum class NoiseColor { White, Pink, Brown };
enum class Wave { Sine, Saw, Square };

Signal Hiss(NoiseColor color, float seconds, RandomSource& random);
Signal Tone(Wave wave, const Curve& hertz, float seconds);

// Vocal folds: a buzz whose every beat differs a little. It wants a Mouth.
Signal Throat(const Curve& hertz, float seconds, RandomSource& random);

// Something that sticks and slips so many times a second. It wants a body to Resonate in.
Signal Creak(const Curve& slips, float seconds, RandomSource& random);

// Clicks at random, mostly faint: rain, grit, paper, sparks.
Signal Crackle(const Curve& clicks, float seconds, RandomSource& random);

Signal Strike(Body body, float pitch, float ring, RandomSource& random);

}  // namespace Quorvale::Bake
