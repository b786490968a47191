/*
 * Value noise and cell patterns are both built on Hash, which turns whole lattice coordinates into
 * a repeatable number. The flat versions wrap those coordinates before hashing, so that opposite
 * edges of the unit square agree, while the spatial ones hash them as they are. Both kinds of Fbm
 * go through SumOctaves, which also gives each octave a seed of its own.
 */
#include "bake/common/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quorvale::Bake {
namespace {

constexpr int kOctaveSeedStep = 101;

// Rounds down rather than toward zero, so that cells left of the origin wrap too: cell -1 with
// period 4 gives -1 + 4 = 3.
int Wrap(float cell, float period) {
  return static_cast<int>(cell - period * std::floor(cell / period));
}

// The slope is zero at 0 and at 1, so neighbouring cells join without a visible crease.
template <typename T>
T Fade(T t) {
  return t * t * t * (t * (t * 6.0F - 15.0F) + 10.0F);
}

// Dividing by the sum of the weights keeps the result in the range of a single octave: three
// octaves weigh 1 + 0.5 + 0.25 = 1.75. There must be at least one.
template <typename Octave>
float SumOctaves(int octaves, Octave octave) {
  float sum = 0;
  float total = 0;
  float frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += octave(frequency, i * kOctaveSeedStep) / frequency;
    total += 1 / frequency;
    frequency *= 2;
  }
  return sum / total;
}

}  // namespace

// Unsigned arithmetic lets the products overflow harmlessly. The last step keeps 24 bits, which a
// float holds exactly, so the result stays below 1.
float Hash(int x, int y, int z) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x8da6b343U + static_cast<uint32_t>(y) * 0xd8163841U +
                  static_cast<uint32_t>(z) * 0xcb1ab31fU + 0x9e3779b9U;
  bits = (bits ^ (bits >> 16U)) * 0x7feb352dU;
  bits = (bits ^ (bits >> 15U)) * 0x846ca68bU;
  return static_cast<float>((bits ^ (bits >> 16U)) >> 8U) / static_cast<float>(1U << 24U);
}

float Noise(Vec2 uv, Vec2 cells, int seed) {
  // Shifting the lattice by the seed keeps the octaves from lining up into a visible grid.
  const Vec2 position = uv * cells + Vec2(Hash(seed, 1), Hash(seed, 2));
  const Vec2 cell = glm::floor(position);
  const Vec2 t = Fade(position - cell);
  // Moving `uv` by 1 moves the position by a whole period, so it finds the same four corners. This
  // holds only for whole numbers of cells.
  const int left = Wrap(cell.x, cells.x);
  const int right = Wrap(cell.x + 1, cells.x);
  const auto row = [&](int y) { return glm::mix(Hash(left, y, seed), Hash(right, y, seed), t.x); };
  return glm::mix(row(Wrap(cell.y, cells.y)), row(Wrap(cell.y + 1, cells.y)), t.y);
}

float Fbm(Vec2 uv, Vec2 cells, int octaves, int seed) {
  return SumOctaves(octaves, [&](float frequency, int shift) {
    return Noise(uv, cells * frequency, seed + shift);
  });
}

float Noise(Vec3 position, int seed) {
  const glm::ivec3 cell(glm::floor(position));
  const Vec3 t = Fade(position - Vec3(cell));
  const auto row = [&](int y, int z) {
    // Seeds share one lattice and are set 7919 layers apart along z.
    const int layer = z + seed * 7919;
    return glm::mix(Hash(cell.x, y, layer), Hash(cell.x + 1, y, layer), t.x);
  };
  const auto plane = [&](int z) { return glm::mix(row(cell.y, z), row(cell.y + 1, z), t.y); };
  return glm::mix(plane(cell.z), plane(cell.z + 1), t.z);
}

float Fbm(Vec3 position, int octaves, int seed) {
  return SumOctaves(octaves, [&](float frequency, int shift) {
    return Noise(position * frequency, seed + shift);
  });
}

NoiseCell Cells(Vec2 uv, Vec2 cells, int seed) {
  const Vec2 position = uv * cells;
  float nearest = 2;
  float second = 2;
  float id = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Vec2 cell = glm::floor(position) + Vec2(dx, dy);
      const int x = Wrap(cell.x, cells.x);
      const int y = Wrap(cell.y, cells.y);
      // The hash takes the wrapped cell, so the pattern tiles, but the centre stays in the
      // unwrapped one, so distances across the seam come out right.
      const Vec2 center = cell + Vec2(Hash(x, y, seed), Hash(x, y, seed + 1));
      const float distance = glm::distance(position, center);
      // This must come before `nearest` changes. With nearest 0.5, second 0.9 and a new distance
      // of 0.3, the old 0.5 moves down to second place; a distance of 0.7 would itself become
      // second.
      second = std::min(second, std::max(distance, nearest));
      if (distance < nearest) {
        nearest = distance;
        id = Hash(x, y, seed + 2);
      }
    }
  }
  // Half the difference is the exact distance to the border on the line between the two centres,
  // and elsewhere no more than that distance.
  return {std::min(nearest, 1.0F), std::min((second - nearest) / 2, 1.0F), id};
}

}  // namespace Quorvale::Bake
