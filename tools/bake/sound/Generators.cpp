/*
 * Makes raw sounds from nothing: noise, periodic waves, clicks and struck objects. Tone, Throat
 * and Creak share Beats, which tracks the phase and lets each beat differ a little, and they
 * differ mainly in the shape they pass to it. Strike combines the ring from Resonate with a burst
 * from Hiss.
 */
#include "bake/sound/Generators.h"

namespace Quorvale::Bake {
namespace {

// A saw whose jump is rounded over one sample each way, so that it does not alias.
float Saw(double phase, double step) {
  // Callers may pass a phase beyond 1, as the square wave does with its half-turn shift.
  phase -= std::floor(phase);
  double value = 2 * phase - 1;
  // At phase 0 this lifts -1 to 0, and just before 1 the next line lowers 1 to 0, so both sides of
  // the jump meet.
  if (phase < step) value += std::pow(1 - phase / step, 2);
  if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
  return static_cast<float>(value);
}

// Calls shape(phase, step) for each sample of a wave whose beats vary by `unevenness`.
template <class Shape>
Signal Beats(const Curve& hertz, float seconds, float unevenness, RandomSource& random,
             Shape shape) {
  Signal signal(Samples(seconds));
  double phase = 0;
  float haste = 1;
  float strength = 1;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double step = double{hertz.At(i)} * haste / kSampleRate;
    phase += step;
    if (phase >= 1) {
      phase -= 1;
      // Drawn once per beat and then held, so the wave does not jitter within a beat. An
      // unevenness of 0.035 varies the speed by 3.5% and the strength by 17.5%.
      haste = 1 + random.Range(-unevenness, unevenness);
      strength = 1 + 5 * random.Range(-unevenness, unevenness);
    }
    signal[i] = shape(phase, step) * strength;
  }
  return signal;
}

}  // namespace

Signal Hiss(NoiseColor color, float seconds, RandomSource& random) {
  Signal signal(Samples(seconds));
  float slow = 0;
  float middle = 0;
  float fast = 0;
  for (float& sample : signal) {
    const float white = random.Range(-1.0F, 1.0F);
    // Three low-pass filters of different speeds, summed with falling weights, approximate pink
    // noise. The slowest alone gives the darkest colour.
    slow += (white - slow) * 0.006F;
    middle += (white - middle) * 0.06F;
    fast += (white - fast) * 0.45F;
    sample = color == NoiseColor::White  ? white
             : color == NoiseColor::Pink ? 3 * slow + middle + 0.35F * fast + 0.05F * white
                                         : 8 * slow;
  }
  // Removes the slow drift that the low-pass filters leave in the noise.
  return Filter(std::move(signal), Pass::High, 25);
}

Signal Tone(Wave wave, const Curve& hertz, float seconds) {
  RandomSource unused;
  return Beats(hertz, seconds, 0, unused, [wave](double phase, double step) {
    if (wave == Wave::Sine) return static_cast<float>(std::sin(kTurn * phase));
    // A saw minus the same saw half a turn later is a square: at phase 0.25 it is -0.5 - 0.5 = -1,
    // and at 0.75 it is 1.
    return Saw(phase, step) - (wave == Wave::Square ? Saw(phase + 0.5, step) : 0);
  });
}

Signal Throat(const Curve& hertz, float seconds, RandomSource& random) {
  return Beats(hertz, seconds, 0.035F, random, Saw);
}

Signal Creak(const Curve& slips, float seconds, RandomSource& random) {
  const Signal clicks = Beats(slips, seconds, 0.07F, random,
                              [](double phase, double step) { return phase < step ? 1.0F : 0.0F; });
  return Filter(clicks, Pass::High, 60);
}

Signal Crackle(const Curve& clicks, float seconds, RandomSource& random) {
  constexpr std::size_t kClickSamples = 96;
  constexpr float kClickFade = 0.96F;
  Signal signal(Samples(seconds));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // A click starts with a chance of clicks / kSampleRate at each sample. The first sample always
    // gets one, so the sound begins at once.
    if (i > 0 && random.Value() * kSampleRate >= clicks.At(i)) continue;
    const float size = random.Range(-1.0F, 1.0F);
    // Squaring makes small clicks far more common than loud ones.
    float strength = size * size;
    for (std::size_t n = i; n < std::min(i + kClickSamples, signal.size()); ++n) {
      signal[n] += strength * random.Range(-1.0F, 1.0F);
      // After 96 samples about 2% is left, so cutting the click off there goes unheard.
      strength *= kClickFade;
    }
  }
  return signal;
}

// The object's ring, and over its start the noise of the two surfaces meeting.
Signal Strike(Body body, float pitch, float ring, RandomSource& random) {
  constexpr float kContactSeconds = 0.04F;
  // A single sample of 1 is the blow, and all that follows is the body's own ring.
  Signal signal = Resonate({1}, body, pitch, ring, random);
  Signal contact = Hiss(NoiseColor::White, kContactSeconds, random);
  Decay(contact, kContactSeconds);
  contact = Filter(std::move(contact), Pass::Low, pitch * (body == Body::Thud ? 6 : 14));
  // The noise is measured after its filter, which changes its peak, and is then set to half the
  // ring's peak, or a tenth for a bell.
  MixInto(signal, contact, 0, (body == Body::Bell ? 0.1F : 0.5F) * Peak(signal) / Peak(contact));
  return signal;
}

}  // namespace Quorvale::Bake
