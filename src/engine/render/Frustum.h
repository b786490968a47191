// The space seen through a rectangle of the screen.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Quorvale {

// In clip coordinates: the whole screen runs from -1 to 1.
struct ScreenRect {
  Vec2 min{-1};
  Vec2 max{1};
};

class Frustum {
 public:
  Frustum() = default;  // Holds everything.
  explicit Frustum(const Mat4& viewProjection, const ScreenRect& rect = {});

  // May say yes to a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

// From the world to OpenGL's clip space, for an eye that looks along its own +Z.
Mat4 PerspectiveView(const Vec3& eye, const Quat& rotation, float fieldOfView, float aspect,
                     float nearClip, float farClip);

}  // namespace Quorvale
