// Repeatable noise for textures and shapes. Everything here gives values from 0 to 1.
#pragma once

#include "engine/base/Math.h"

namespace Quorvale::Bake {

float Hash(int x, int y = 0, int z = 0);

// Smooth noise that tiles over the unit square, with a whole number of cells along each side.
// Unequal counts stretch it into streaks or grain.
float Noise(Vec2 uv, Vec2 cells, int seed = 0);

// Octaves of Noise, each twice as fine and half as strong. Most values lie within 0.3 and 0.7.
float Fbm(Vec2 uv, Vec2 cells, int octaves, int seed = 0);

// The same in space, with features one unit across; it does not tile.
float Noise(Vec3 position, int seed = 0);
float Fbm(Vec3 position, int octaves, int seed = 0);

// Where a point lies in a tiling pattern of irregular cells. Distances are in cell widths.
struct NoiseCell {
  float toCenter;
  float toBorder;
  float id;
};
NoiseCell Cells(Vec2 uv, Vec2 cells, int seed = 0);

// A sequence of random numbers that is the same on every machine.
class Dice {
 public:
  explicit Dice(int seed) : seed_(seed) {}

  float Roll(float low = 0, float high = 1) { return low + (high - low) * Hash(seed_, rolls_++); }
  Vec3 Within(Vec3 reach) { return reach * Vec3{Roll(-1, 1), Roll(-1, 1), Roll(-1, 1)}; }

 private:
  int seed_;
  int rolls_ = 0;
};

}  // namespace Quorvale::Bake
