// Bakes a surface, given as a function of its place in the unit square, to a pair of textures.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Quorvale::Bake {

class Output;

struct Texel {
  Vec3 color;
  float height = 0;  // In pixels.
  float roughness = 1;
};

// 0 up to the threshold, rising to 1 over the softness.
inline float Above(float threshold, float softness, float value) {
  return SmoothStep((value - threshold) / softness);
}

// Writes textures/NAME.jpg and textures/NAME-normal.png.
void BakeTilingTexture(const std::string& name, int side, Texel (*surface)(Vec2 uv),
                       const Output& output);

}  // namespace Quorvale::Bake
