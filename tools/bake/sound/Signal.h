// One channel of sound in the making, and the arithmetic that all the other steps share.
#pragma once

#include <cmath>
#include <vector>

namespace Quorvale::Bake {

using Signal = std::vector<float>;

inline constexpr int kSampleRate = 32000;
inline constexpr double kTurn = 6.283185307179586;

inline std::size_t Samples(float seconds) { return std::lround(double{seconds} * kSampleRate); }
inline float Seconds(std::size_t samples) { return static_cast<float>(samples) / kSampleRate; }
inline float FromDecibels(float decibels) { return std::pow(10.0F, decibels / 20); }

// A value that changes with time: straight lines between points, level beyond the ends.
class Curve {
 public:
  struct Point {
    float seconds;
    float value;
  };

  Curve(float constant) : points_{{0, constant}} {}
  explicit Curve(std::vector<Point> points) : points_(std::move(points)) {}

  float At(std::size_t sample) const;
  const Point& Last() const { return points_.back(); }

 private:
  std::vector<Point> points_;
};

// Adds a sound to a mix, which grows to hold it.
void MixInto(Signal& mix, const Signal& sound, std::size_t start = 0, float gain = 1);
void Scale(Signal& signal, float gain);
float Peak(const Signal& signal);

// The level of the loudest fifth of a second, counting deep bass for less, as the ear does.
float Loudness(const Signal& signal);

// Plays a sound faster or slower, like a tape.
Signal Resample(const Signal& signal, const Curve& speed);

// Ends a sound at that length, fading it so that it does not click; a shorter one is padded.
void Cut(Signal& signal, float seconds);

// Drop whatever is quieter than that share of the peak from one end.
void TrimStart(Signal& signal, float share);
void TrimEnd(Signal& signal, float share);

// Two ways to close a loop: lay what rings past its length over its start, or, for a steady sound,
// blend its end into its start.
void Fold(Signal& signal, float seconds);
void Crossfade(Signal& signal, float seconds);

// Brings all channels of a clip to a loudness in decibels, holding its peaks below full scale.
void Master(std::vector<Signal>& channels, float level, bool loop);

}  // namespace Quorvale::Bake
