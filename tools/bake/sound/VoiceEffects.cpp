#include "bake/sound/VoiceEffects.h"

#include <algorithm>

#include "bake/sound/Generators.h"

namespace Quorvale::Bake {
namespace {

constexpr int kHop = kSampleRate / 200;
constexpr int kLongestPeriod = kSampleRate / 55;
constexpr int kShortestPeriod = kSampleRate / 340;

// The period of the voice near a sample, or 0 where it is not voiced.
int PeriodAt(const Signal& hum, int middle, float floor) {
  constexpr int kStride = 4;  // The hum holds nothing that a quarter of the rate would lose.
  constexpr int kWindow = kSampleRate / 50;
  constexpr float kVoiced = 0.6F;
  constexpr float kOctaveBias = 0.25F;  // Twice the period fits as well as the period does.
  const int start = middle - (kWindow + kLongestPeriod) / 2;
  if (start < 0 || start + kWindow + kLongestPeriod >= std::ssize(hum)) return 0;
  int best = 0;
  float bestScore = 0;
  for (int lag = kShortestPeriod; lag < kLongestPeriod; lag += 2) {
    const int from = middle - (kWindow + lag) / 2;
    float product = 0;
    float power = floor * floor * kWindow / kStride;
    for (int i = from; i < from + kWindow; i += kStride) {
      product += 2 * hum[i] * hum[i + lag];
      power += hum[i] * hum[i] + hum[i + lag] * hum[i + lag];
    }
    const float score = product / power * (1 - kOctaveBias * lag / kLongestPeriod);
    if (product > kVoiced * power && score > bestScore) {
      best = lag;
      bestScore = score;
    }
  }
  return best;
}

// One beat of the vocal folds, or a slice of what is not voiced.
struct Grain {
  int middle;
  int period;
  bool voiced;
};

std::vector<Grain> FindGrains(const Signal& speech) {
  Signal hum = Filter(Filter(speech, Pass::Low, 900), Pass::High, 50);
  const float peak = Peak(hum);
  if (std::ranges::max(hum) < peak) Scale(hum, -1);
  std::vector<Grain> grains;
  for (int at = 0; at < std::ssize(speech); at += grains.back().period) {
    const int period = PeriodAt(hum, at, peak * 0.01F);
    if (period == 0) {
      grains.push_back({at, kHop, false});
      continue;
    }
    // A run of beats starts on a crest and keeps to the crests.
    const int reach = grains.back().voiced ? period / 16 : period / 2;
    const auto crest = std::max_element(hum.begin() + at - reach, hum.begin() + at + reach);
    at = static_cast<int>(crest - hum.begin());
    grains.push_back({at, period, true});
  }
  return grains;
}

}  // namespace

// The grains are laid down again closer together or further apart.
Signal Intone(const Signal& speech, float hertz, float range) {
  const std::vector<Grain> grains = FindGrains(speech);
  std::vector<int> periods;
  for (const Grain& grain : grains) {
    if (grain.voiced) periods.push_back(grain.period);
  }
  if (periods.empty()) return speech;
  std::ranges::sort(periods);
  const auto usual = static_cast<float>(periods[periods.size() / 2]);

  const auto length = static_cast<int>(speech.size());
  Signal result(length);
  auto grain = grains.begin();
  for (int at = 0; at < length;) {
    while (grain + 1 != grains.end() && grain->middle + grain[1].middle < 2 * at) ++grain;
    const int reach = grain->period;
    const int source = grain->voiced ? grain->middle : at;
    const float tune = std::pow(std::clamp(reach / usual, 0.7F, 1.35F), range);
    const int step = grain->voiced ? static_cast<int>(kSampleRate / hertz * tune) : reach;
    const float gain = std::sqrt(static_cast<float>(step) / reach);
    const int first = -std::min({reach, at, source});
    const int last = std::min({reach, length - at, length - source});
    for (int i = first; i < last; ++i) {
      const auto window = static_cast<float>(0.5 + 0.5 * std::cos(kTurn / 2 * i / reach));
      result[at + i] += speech[source + i] * window * gain;
    }
    at += step;
  }
  return result;
}

void Gate(Signal& speech) {
  constexpr float kOpensAt = 0.035F;  // Of the peak.
  constexpr float kFall = 1 - 1 / (0.05F * kSampleRate);
  Signal nearby(speech.size());  // The highest sample round about, counting less with distance.
  float held = 0;
  for (std::size_t i = 0; i < speech.size(); ++i) {
    nearby[i] = held = std::max(std::abs(speech[i]), held * kFall);
  }
  const float threshold = Peak(speech) * kOpensAt;
  for (std::size_t i = speech.size(); i-- > 0;) {
    held = std::max(nearby[i], held * kFall);
    speech[i] *= std::pow(std::min(held / threshold, 1.0F), 3.0F);
  }
}

// A vocoder: noise takes the speech's strength in each band.
Signal Whisper(const Signal& speech, float share, RandomSource& random) {
  constexpr int kBands = 22;
  constexpr float kLowest = 320;
  constexpr float kBandRatio = 1.16F;
  constexpr float kQ = 5;
  constexpr float kFollowHertz = 45;
  if (share <= 0) return speech;
  const Signal noise = Hiss(NoiseColor::White, Seconds(speech.size() + 1), random);
  Signal whisper(speech.size());
  for (int band = 0; band < kBands; ++band) {
    const auto hertz = static_cast<float>(kLowest * std::pow(kBandRatio, band));
    const auto narrow = [&](const Signal& signal) {
      return Filter(Filter(signal, Pass::Band, hertz, kQ), Pass::Band, hertz, kQ);
    };
    Signal strength = narrow(speech);
    for (float& sample : strength) sample = std::abs(sample);
    strength = Filter(std::move(strength), Pass::Low, kFollowHertz);
    const Signal air = narrow(noise);
    for (std::size_t i = 0; i < whisper.size(); ++i) whisper[i] += air[i] * strength[i];
  }
  Scale(whisper, share * share * Loudness(speech) / Loudness(whisper));
  MixInto(whisper, speech, 0, 1 - share * share);
  return whisper;
}

}  // namespace Quorvale::Bake
