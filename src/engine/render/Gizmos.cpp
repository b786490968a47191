/*
 * Breaks boxes and spheres down into lines, which all reach the Renderer service through Line.
 */
#include "engine/render/Gizmos.h"

#include "engine/render/Renderer.h"

namespace Quorvale::Gizmos {

void Line(const Vec3& from, const Vec3& to, const Color& color) {
  Service<Renderer>().AddLine(from, to, color);
}

void Box(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation) {
  // Each bit picks a side on one axis: 5 is the far x, near y and far z.
  const auto corner = [&](int bits) {
    return center + rotation * (size * (Vec3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5F));
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Going only from a clear bit to a set one draws each of the 12 edges once.
      if ((bits & axis) == 0) Line(corner(bits), corner(bits | axis), color);
    }
  }
}

void Sphere(const Vec3& center, float radius, const Color& color) {
  constexpr float kStep = 15;
  // Three circles of 24 lines, each turned about an axis square to its spoke.
  for (const auto& [axis, spoke] : {std::pair(kRight, kUp), {kUp, kForward}, {kForward, kRight}}) {
    Vec3 from = spoke * radius;
    for (int i = 0; i < static_cast<int>(360 / kStep); ++i) {
      const Vec3 to = AngleAxis(kStep, axis) * from;
      Line(center + from, center + to, color);
      from = to;
    }
  }
}

}  // namespace Quorvale::Gizmos
