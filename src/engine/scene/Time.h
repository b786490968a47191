// The current world's two clocks and its random numbers.
#pragma once

#include <cstdint>
#include <iterator>

namespace Quorvale {

// Game time follows the time scale and so stands still in a pause; real time runs on.
enum class Clock { Game, Real };

namespace Time {

inline constexpr float kFixedStep = 0.02F;

// The length of this frame, or within a fixed step the length of that.
float Delta(Clock clock = Clock::Game);
// Seconds since the world began.
float Now(Clock clock = Clock::Game);
std::uint64_t Frame();

float Scale();
void SetScale(float scale);  // Holds from the next frame.

}  // namespace Time

namespace Random {

float Value();                       // 0 to 1.
float Range(float low, float high);  // Both ends included.
int Range(int low, int high);        // The upper end excluded.

// Throws if the list is empty.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace Quorvale
