// A light that can move or change. The first spot light with shadows is drawn as the torch, with
// its beam pattern, haze and dust. A baked light stands for one circuit of the level's own lamps.
#pragma once

#include <string>

#include "engine/render/Listed.h"

namespace Quorvale {

class Light : public Listed<Light> {
 public:
  enum class Kind { Point, Spot, Directional, Baked };

  Kind type = Kind::Point;
  Color color{1};
  float intensity = 1;  // For a baked light, 1 is as baked.
  float range = 8;
  float spotAngle = 55;  // The whole cone.
  bool shadows = false;
  std::string circuit;

  static void Describe(Description<Light>& description);
};

}  // namespace Quorvale
