// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace Quorvale {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // 0 to 1, both included.
  float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

  // Both ends included.
  float Range(float low, float high) { return low + (high - low) * Value(); }

  // The upper end excluded; an empty range gives its lower end.
  int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

 private:
  std::uint64_t state_;
};

}  // namespace Quorvale
