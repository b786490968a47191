// Turns one synthetic voice into different people.
#pragma once

#include "bake/sound/Effects.h"

namespace Quorvale::Bake {

// Moves the middle of the speech's pitch to `hertz` and widens its rises and falls by `range`,
// leaving its pace and the size of its speaker alone.
Signal Intone(const Signal& speech, float hertz, float range);

// Silences the hiss in the pauses.
void Gate(Signal& speech);

// The same words with that share of them whispered.
Signal Whisper(const Signal& speech, float share, RandomSource& random);

}  // namespace Quorvale::Bake
