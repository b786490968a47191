// The form of a collider in metres, with its object's scale already applied.
#pragma once

#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale {

struct ColliderShape {
  struct Box {
    Vec3 size;
  };
  struct Sphere {
    float radius;
  };
  // Upright; `height` includes both caps.
  struct Capsule {
    float radius;
    float height;
  };
  struct Triangles {
    std::vector<Vec3> corners;
  };

  std::variant<Box, Sphere, Capsule, Triangles> form;
  // Where the form sits, relative to its object.
  Vec3 offset{0};
  Quat turn{1, 0, 0, 0};
};

}  // namespace Quorvale
