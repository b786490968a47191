/*
 * Measures, reshapes and levels sound held as plain samples at kSampleRate. The functions keep no
 * state between calls; they share only a constant table, which Resample reads as its filter.
 * Master comes last: it measures all channels, scales them by one common gain, and then has the
 * limiter work out a second gain, sample by sample, for the peaks that still stand too high.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <array>

namespace Quorvale::Bake {
namespace {

constexpr int kKernelLobes = 8;
constexpr int kKernelSteps = 512;  // For each lobe.

// One half of a windowed sinc.
const auto kKernel = [] {
  // The centre is 1, where sin(x) / x cannot be computed. The two spare entries stay 0, so a
  // sample exactly 8 lobes away reads index 4096 and adds nothing.
  std::array<float, kKernelLobes * kKernelSteps + 2> kernel{1};
  for (int i = 1; i < kKernelLobes * kKernelSteps; ++i) {
    const double x = kTurn / 2 * i / kKernelSteps;
    kernel[i] = static_cast<float>(std::sin(x) / x * (0.5 + 0.5 * std::cos(x / kKernelLobes)));
  }
  return kernel;
}();

// The gain at each sample that holds the peaks at the ceiling, eased in and out round each of them.
Signal LimiterGains(const std::vector<Signal>& channels, float ceiling, bool loop) {
  constexpr float kAttack = 1 / (0.003F * kSampleRate);
  constexpr float kRelease = 1 / (0.04F * kSampleRate);
  const std::size_t length = channels.front().size();
  Signal gains(length, 1);
  for (const Signal& channel : channels) {
    for (std::size_t i = 0; i < length; ++i) {
      // Below the ceiling this is 1; a peak of 1.52 under a ceiling of 0.76 needs 0.5. The
      // channels share the lowest gain, which keeps their balance.
      gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(channel[i])));
    }
  }
  // A loop is walked twice, so that a dip near one end carries over the seam to the other. The
  // first pass slows the recovery after a peak, the second starts the dip before it: down to 0.5
  // takes 48 samples, back up 640. Both only lower gains, so the ceiling holds.
  const std::size_t span = loop ? 2 * length : length;
  for (std::size_t i = 1; i < span; ++i) {
    gains[i % length] = std::min(gains[i % length], gains[(i - 1) % length] + kRelease);
  }
  for (std::size_t i = span - 1; i > 0; --i) {
    gains[(i - 1) % length] = std::min(gains[(i - 1) % length], gains[i % length] + kAttack);
  }
  return gains;
}

}  // namespace

float Curve::At(std::size_t sample) const {
  const float seconds = Seconds(sample);
  // Needs at least one point, in order of time. Where two points share a time the value jumps to
  // the later one, and the division below never meets a zero span.
  const auto next = std::ranges::upper_bound(points_, seconds, {}, &Point::seconds);
  if (next == points_.begin()) return next->value;
  const Point& last = *std::prev(next);
  if (next == points_.end()) return last.value;
  return last.value +
         (next->value - last.value) * (seconds - last.seconds) / (next->seconds - last.seconds);
}

void MixInto(Signal& mix, const Signal& sound, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Signal& signal) {
  constexpr std::size_t kWindow = kSampleRate / 5;
  constexpr auto kBassFollow = static_cast<float>(kTurn * 70 / kSampleRate);
  Signal powers(kWindow);
  float bass = 0;
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    bass += (signal[i] - bass) * kBassFollow;
    // A running sum over the last 6400 samples: the power that leaves the window is replaced by
    // the one that enters. The window starts out silent, so a sound of half its length counts for
    // only half its power.
    sum -= powers[i % kWindow];
    sum += powers[i % kWindow] = (signal[i] - bass) * (signal[i] - bass);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / kWindow));
}

Signal Resample(const Signal& signal, const Curve& speed) {
  constexpr float kSlowest = 0.05F;
  const auto length = static_cast<int>(signal.size());
  Signal result;
  for (double position = 0; position < length;) {
    // Without a lowest step, a speed of 0 would never reach the end. The curve is read at the time
    // of the result, not of the source.
    const float step = std::max(speed.At(result.size()), kSlowest);
    const float band = std::min(1.0F, 1 / step);  // Faster playing must lose the top first.
    const float reach = kKernelLobes / band;
    const int first = std::max(0, static_cast<int>(std::ceil(position - reach)));
    const int last = std::min(length - 1, static_cast<int>(position + reach));
    float sum = 0;
    for (int i = first; i <= last; ++i) {
      sum += signal[i] * kKernel[static_cast<int>(std::abs(i - position) * band * kKernelSteps)];
    }
    // At double speed the kernel is stretched to twice its width and sums to about twice as much;
    // the band of 0.5 evens that out.
    result.push_back(sum * band);
    position += step;
  }
  return result;
}

void Cut(Signal& signal, float seconds) {
  signal.resize(Samples(seconds));
  const std::size_t fade = std::min(signal.size(), Samples(0.03F));
  for (std::size_t i = 0; i < fade; ++i)
    signal[signal.size() - 1 - i] *= Seconds(i) / Seconds(fade);
}

void TrimStart(Signal& signal, float share) {
  const float floor = Peak(signal) * share;
  signal.erase(signal.begin(), std::ranges::find_if(
                                   signal, [&](float sample) { return std::abs(sample) > floor; }));
}

void TrimEnd(Signal& signal, float share) {
  const float floor = Peak(signal) * share;
  while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
}

void Fold(Signal& signal, float seconds) {
  const std::size_t length = Samples(seconds);
  // The modulo lets a tail longer than the loop wrap round several times. The length must be at
  // least one sample.
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void Crossfade(Signal& signal, float seconds) {
  const std::size_t overlap = std::min(Samples(seconds), signal.size() / 2);
  const std::size_t length = signal.size() - overlap;
  // Ends that are alike (a hum) add up to more than ends that are not (rain).
  double product = 0;
  double power = 0;
  for (std::size_t i = 0; i < overlap; ++i) {
    product += 2 * signal[i] * signal[length + i];
    power += signal[i] * signal[i] + signal[length + i] * signal[length + i];
  }
  // 1 for identical ends, 0 for unrelated ones. Half-way through, identical ends blend to 1.41
  // times their level and are divided by the root of 2; unrelated ones are divided by 1.
  const double likeness = power > 0 ? std::max(0.0, product / power) : 0;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double angle = kTurn / 4 * Seconds(i) / Seconds(overlap);
    const double blend = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
    signal[i] = static_cast<float>(blend / std::sqrt(1 + likeness * std::sin(2 * angle)));
  }
  signal.resize(length);
}

void Master(std::vector<Signal>& channels, float level, bool loop) {
  constexpr float kCeiling = 0.76F;  // Leaves room for the overshoot of the compressed file.
  constexpr float kMostLimiting = 2.5F;
  float loudness = 0;
  float peak = 0;
  std::size_t length = 0;
  for (const Signal& channel : channels) {
    loudness = std::max(loudness, Loudness(channel));
    peak = std::max(peak, Peak(channel));
    length = std::max(length, channel.size());
  }
  for (Signal& channel : channels) {
    channel.resize(length);
    // The second bound keeps scaled peaks within 1.9, so the limiter never has to take off more
    // than a factor of 2.5, even if the clip stays quieter than asked.
    Scale(channel, std::min(FromDecibels(level) / loudness, kCeiling * kMostLimiting / peak));
    // The added 0.01 s of silence takes up part of the 0.03 s fade. A loop gets no fade, as that
    // would be heard as a gap at the seam.
    if (!loop) Cut(channel, Seconds(length) + 0.01F);
  }
  const Signal gains = LimiterGains(channels, kCeiling, loop);
  for (Signal& channel : channels) {
    for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
  }
}

}  // namespace Quorvale::Bake
