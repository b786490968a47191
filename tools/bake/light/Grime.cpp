#include "bake/light/Grime.h"

#include "bake/common/Noise.h"

namespace Quorvale::Bake {
namespace {

constexpr float kFilthiest = 0.22F;

float Above(float low, float high, float value) {
  return SmoothStep(InverseLerp(low, high, value));
}

// Water has run down from the ceiling and crept up from the floor.
float WallDirt(const Vec3& at, const Bounds& room) {
  const float leak = Above(0.35F, 0.75F, Noise(at * Vec3(0.5F, 0, 0.5F), 1));
  const float run = Noise(at * Vec3(3.6F, 0.15F, 3.6F), 2);
  const float streaks = 1 - Above(0, 0.35F + 3.2F * leak * run, room.max.y - at.y);
  const float tideLine = 0.25F + 0.9F * Fbm(at * Vec3(0.9F, 0.3F, 0.9F), 3, 3);
  const float damp = 1 - Above(0.1F * tideLine, tideLine, at.y - room.min.y);
  return streaks * (0.25F + 0.45F * leak) + damp * 0.36F;
}

// Old puddles and ceiling stains are darkest along the line at which they dried.
float Stains(const Vec3& at) {
  const float wetness = Fbm(at * 0.55F, 4, 4);
  return Above(0.56F, 0.59F, wetness) * (0.42F - 0.2F * Above(0.59F, 0.66F, wetness));
}

}  // namespace

float Cleanness(const UnlitLevel::Cell& cell, const LightSample& sample, float openness) {
  const Vec3& at = sample.position;
  const float blotches = Above(0.38F, 0.72F, Fbm(at * 0.8F, 4, 5));
  float dirt = 0.24F * blotches;
  if (sample.kind == LightSample::Kind::Shell) {
    dirt += std::abs(sample.normal.y) < 0.5F ? WallDirt(at, cell.bounds) : Stains(at);
    dirt += (1 - openness) * (0.35F + 0.6F * blotches);
  } else {
    dirt += (1 - openness) * 0.35F;
  }
  return kFilthiest + (1 - kFilthiest) * std::exp(-1.5F * dirt * cell.grime);
}

}  // namespace Quorvale::Bake
