/*
 * Processes whole signals, either in place or into a new one. Filter is the shared building block:
 * Mouth runs several side by side, and Reverberate clears the low end with it before its echoes.
 * Resonate builds an object's ring from separately decaying modes, while Flutter and Waver draw a
 * random curve from Wander and apply it to volume or pitch. Random choices come from the caller's
 * source, so the order of calls affects the result.
 */
#include "bake/sound/Effects.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace Quorvale::Bake {
namespace {

// Kept below half the sample rate, where the tangent in Filter would run off to infinity.
constexpr float kHighest = 0.45F * kSampleRate;
constexpr float kInaudible = 1e-3F;  // What "died away" means: 60 dB down.

// How a kind of object rings.
struct Modes {
  int count;
  float spacing;   // From one mode to the next, in pitches of the lowest.
  float damping;   // How much sooner the higher modes die.
  float darkness;  // How much weaker they start.
};

constexpr Modes ModesOf(Body body) {
  switch (body) {
    case Body::Wood:
      return {22, 0.55F, 0.65F, 0.55F};
    case Body::Metal:
      return {26, 1.05F, 0.35F, 0.35F};
    case Body::Sheet:
      return {70, 0.42F, 0.4F, 0.5F};
    case Body::Glass:
      return {5, 1.3F, 0.5F, 0.4F};
    case Body::Bell:
      return {4, 1.76F, 0.8F, 1.1F};
    case Body::Thud:
      return {12, 0.4F, 1.0F, 1.5F};
  }
  // A body without a case gets no modes at all, so Resonate returns silence for it.
  return {};
}

// Strays up to `depth` from the middle, turning about `hertz` times a second.
Curve Wander(std::size_t length, float hertz, float middle, float depth, RandomSource& random) {
  std::vector<Curve::Point> points;
  // Adds points until one lies at or past the end, so the curve covers the whole length. Gaps run
  // from half to one and a half times 1 / hertz, hence `hertz` must be above 0. An empty signal
  // still gets one point.
  for (float time = 0; points.empty() || points.back().seconds < Seconds(length);
       time += random.Range(0.5F, 1.5F) / hertz) {
    points.push_back({time, middle + depth * random.Range(-1.0F, 1.0F)});
  }
  return Curve(std::move(points));
}

double Energy(const Signal& signal) {
  // The start value 0.0 makes the sum a double, which keeps small squares from being lost in long
  // signals.
  return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

// An all-pass filter: it smears a click over time but leaves the balance of frequencies alone. A
// click of 1 comes out as -0.65 at once and as 0.5775 after `delay` samples, then keeps fading.
void Diffuse(Signal& signal, std::size_t delay) {
  constexpr float kFeedback = 0.65F;
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = signal[i] + delayed * kFeedback;
    signal[i] = delayed - line[i % delay] * kFeedback;
  }
}

}  // namespace

// A state-variable filter, which stays steady while its frequency moves.
Signal Filter(Signal signal, Pass pass, const Curve& hertz, float q) {
  constexpr std::size_t kRetuneEvery = 32;
  const double damping = 1 / q;
  double tuning = 0;
  double scale = 0;
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The tangent is costly, so moving frequencies are followed in steps of 32 samples.
    if (i % kRetuneEvery == 0) {
      tuning = std::tan(kTurn / 2 * std::min(hertz.At(i), kHighest) / kSampleRate);
      scale = 1 / (1 + tuning * (tuning + damping));
      lowState += 1e-20;  // Silence must not sink into denormal numbers, which are slow.
    }
    const double high = (signal[i] - (damping + tuning) * bandState - lowState) * scale;
    const double band = bandState + tuning * high;
    const double low = lowState + tuning * band;
    bandState = band + tuning * high;
    lowState = low + tuning * band;
    signal[i] = static_cast<float>(pass == Pass::Low    ? low
                                   : pass == Pass::High ? high
                                                        : band * damping);
  }
  return signal;
}

Signal Mouth(const Signal& signal, Vowel vowel) {
  // One row for each Vowel, in the order of the enum, which is used as the index.
  constexpr float kFormants[][4] = {{730, 1150, 2500, 3500},
                                    {480, 1750, 2550, 3600},
                                    {500, 850, 2450, 3300},
                                    {340, 800, 2300, 3300}};
  // Between two neighbouring formants their bands are in opposite phase, so alternating signs make
  // them add up there instead of cancelling.
  constexpr float kStrengths[] = {1, -0.7F, 0.35F, -0.2F};
  constexpr float kWidths[] = {150, 180, 260, 380};
  Signal result;
  for (int i = 0; i < 4; ++i) {
    const float hertz = kFormants[static_cast<int>(vowel)][i];
    // A band's q is its centre over its width: 730 Hz at 150 Hz wide gives about 4.9.
    MixInto(result, Filter(signal, Pass::Band, hertz, hertz / kWidths[i]), 0, kStrengths[i]);
  }
  return result;
}

Signal Resonate(const Signal& signal, Body body, float pitch, float ring, RandomSource& random) {
  const Modes modes = ModesOf(body);
  Signal result(signal.size() + Samples(ring));
  float ratio = 1;
  // Modes too high for the sample rate are left out, so a high pitch gets fewer of them and also
  // draws fewer random numbers.
  for (int mode = 0; mode < modes.count && ratio * pitch < kHighest; ++mode) {
    // Higher modes die sooner: with a ring of 2 s and a damping of 1, the mode at four times the
    // pitch lasts 0.5 s.
    const float life = ring * std::pow(ratio, -modes.damping);
    const double angle = kTurn * ratio * pitch / kSampleRate;
    // Multiplied in once per sample, this brings the mode down to kInaudible after exactly `life`
    // seconds.
    const double radius = std::pow(kInaudible, 1 / (life * kSampleRate));
    const double feedback = 2 * radius * std::cos(angle);
    // The sine cancels the resonator's own gain, which grows as the frequency falls, so modes
    // start at comparable levels. The lowest keeps its full strength, and the others vary in
    // strength and sign.
    const double strength = std::sin(angle) * std::pow(ratio, -modes.darkness) *
                            (mode == 0 ? 1 : random.Range(-1.0F, 1.0F));
    double last = 0;
    double before = 0;
    // After 1.5 lives a mode is 90 dB down, and computing the rest would be wasted.
    const std::size_t end = std::min(result.size(), signal.size() + Samples(1.5F * life));
    for (std::size_t i = 0; i < end; ++i) {
      const double input = i < signal.size() ? signal[i] * strength : 0;
      // The new value is worked out from both old ones before exchange stores it and hands the
      // previous `last` on to `before`.
      before = std::exchange(last, input + feedback * last - radius * radius * before + 1e-20);
      result[i] += static_cast<float>(last);
    }
    // A bell's modes are fixed at 1, 2.76, 5.4 and 8.92 times the pitch. Other bodies get random
    // gaps, so no two objects ring quite alike.
    ratio += modes.spacing * (body == Body::Bell ? 1 + 0.5F * mode : random.Range(0.4F, 1.6F));
  }
  return result;
}

void Envelop(Signal& signal, const Curve& envelope) {
  if (envelope.Last().value == 0) {
    // Only ever shortens: an envelope longer than the signal adds no silence.
    signal.resize(std::min(signal.size(), Samples(envelope.Last().seconds)));
  }
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope.At(i);
}

void Decay(Signal& signal, float seconds) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Halfway through `seconds` the sound is 30 dB down. Its length stays as it was.
    signal[i] *= std::pow(kInaudible, Seconds(i) / seconds);
  }
}

void Drive(Signal& signal, float decibels) {
  const float peak = Peak(signal);
  if (peak == 0) return;
  // Dividing by the peak makes the distortion independent of the input's level: at 0 decibels the
  // peak lands on tanh(1), about 0.76. Silence has returned already, as it has no peak to divide
  // by.
  const float gain = FromDecibels(decibels) / peak;
  for (float& sample : signal) sample = std::tanh(sample * gain);
}

void Tremolo(Signal& signal, float hertz, float depth) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= 1 + depth * static_cast<float>(std::sin(kTurn * hertz * Seconds(i)));
  }
}

void Flutter(Signal& signal, float hertz, float depth, RandomSource& random) {
  const Curve volume = Wander(signal.size(), hertz, 1, depth, random);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= volume.At(i);
}

Signal Waver(const Signal& signal, float hertz, float depth, RandomSource& random) {
  return Resample(signal, Wander(signal.size(), hertz, 1, depth, random));
}

// Eight delay lines that feed one another through a Householder reflection.
Signal Reverberate(const Signal& signal, float decay, float wet, int channel) {
  constexpr std::array<std::size_t, 8> kDelays{887, 1069, 1259, 1481, 1697, 1949, 2213, 2557};
  constexpr float kBrightness = 0.62F;  // Of the walls.
  Signal input = Filter(signal, Pass::High, 90);
  // The added silence gives the echoes room to die away after the sound ends.
  input.resize(signal.size() + Samples(decay));
  for (const std::size_t delay : {113, 241, 379, 563}) Diffuse(input, delay + 14 * channel);

  std::array<Signal, kDelays.size()> lines;
  std::array<float, kDelays.size()> losses{};
  std::array<float, kDelays.size()> taps{};
  std::array<std::size_t, kDelays.size()> places{};
  const float roomSize = std::clamp(decay / 2, 0.4F, 1.3F) * (1 + 0.07F * channel);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    lines[n].resize(static_cast<std::size_t>(kDelays[n] * roomSize));
    // The loss fits the line's length, so long and short lines all fall by 60 dB in `decay`
    // seconds.
    losses[n] = std::pow(kInaudible, Seconds(lines[n].size()) / decay);
  }
  Signal echoes(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    float sum = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      // Each tap is also a low-pass filter that keeps its state between samples, so echoes grow
      // duller with every round.
      taps[n] += (lines[n][places[n]] * losses[n] - taps[n]) * kBrightness;
      sum += taps[n];
      echoes[i] += n % 2 == 0 ? taps[n] : -taps[n];
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
      // Subtracting a quarter of the sum of eight taps is the reflection, which mixes the lines
      // without adding energy. It needs all taps of this sample, hence the separate loop. The tiny
      // constant keeps denormal numbers out.
      lines[n][places[n]] = input[i] + taps[(n + 3) % lines.size()] - sum / 4 + 1e-20F;
      if (++places[n] == lines[n].size()) places[n] = 0;
    }
  }
  // Sets the level of the echoes against the dry sound's energy, so it must come before the dry
  // sound is mixed in.
  Scale(echoes, FromDecibels(wet) * static_cast<float>(std::sqrt(Energy(signal) / Energy(echoes))));
  MixInto(echoes, signal);
  return echoes;
}

}  // namespace Quorvale::Bake
