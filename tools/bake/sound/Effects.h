// What can be done to a sound: filters, resonating bodies, unsteadiness and rooms.
#pragma once

#include "bake/sound/Signal.h"
#include "engine/base/RandomSource.h"

namespace Quorvale::Bake {

enum class Pass { Low, Band, High };
enum class Vowel { A, E, O, U };
enum class Body { Wood, Metal, Sheet, Glass, Bell, Thud };

inline constexpr float kFlatQ = 0.707F;

Signal Filter(Signal signal, Pass pass, const Curve& hertz, float q = kFlatQ);

// Through a man's mouth.
Signal Mouth(const Signal& signal, Vowel vowel);

// Through an object whose lowest mode has that pitch and takes `ring` seconds to die away.
Signal Resonate(const Signal& signal, Body body, float pitch, float ring, RandomSource& random);

// An envelope that ends at 0 ends the sound.
void Envelop(Signal& signal, const Curve& envelope);
void Decay(Signal& signal, float seconds);
void Drive(Signal& signal, float decibels);
void Tremolo(Signal& signal, float hertz, float depth);

// The volume wanders at random, to a new value that many times a second.
void Flutter(Signal& signal, float hertz, float depth, RandomSource& random);

// The pitch does.
Signal Waver(const Signal& signal, float hertz, float depth, RandomSource& random);

// The sound with its echoes, which die away in `decay` seconds and stand at `wet` decibels to it.
// Each channel has walls of its own, which is what makes a stereo room wide.
Signal Reverberate(const Signal& signal, float decay, float wet, int channel);

}  // namespace Quorvale::Bake
