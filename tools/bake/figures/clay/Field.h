#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale::Bake {

// A solid sculpted like clay: lumps are added and scooped out in order, each melting into what is
// already there over its `blend` distance. Only the +X half is sculpted; the other half mirrors it.
class Field {
 public:
  // A field whose halves differ, such as a hand.
  static Field Asymmetric();

  Field& Ball(Vec3 center, Vec3 radii, float blend = 0, Vec3 euler = {});
  // A tapered capsule. `depth` below 1 flattens it from front to back.
  Field& Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend = 0,
              float depth = 1);
  Field& Cord(std::initializer_list<Vec3> points, float firstRadius, float lastRadius,
              float blend = 0);
  Field& Hollow(Vec3 center, Vec3 radii, float blend = 0, Vec3 euler = {});
  Field& Groove(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend = 0);

  // Negative inside the solid.
  float Distance(Vec3 point) const;
  const Bounds& Extent() const { return extent_; }

 private:
  struct Lump {
    float Distance(Vec3 point) const;

    Vec3 center{};
    Vec3 radii{};
    Mat3 toLocal;
    Vec3 halfAxis{};
    float taper = 0;
    float depth = 1;
    float reach = 0;
    float blend = 0;
    bool isLimb = false;
    bool cuts = false;
  };

  static Lump MakeBall(Vec3 center, Vec3 radii, Vec3 euler);
  static Lump MakeLimb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float depth);
  Field& Add(Lump lump, float blend, bool cuts);

  std::vector<Lump> lumps_;
  Bounds extent_;
  bool symmetric_ = true;
};

inline Vec3 RightHalf(Vec3 point) { return {std::abs(point.x), point.y, point.z}; }
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to);
// Rises smoothly from 0 at `from` to 1 at `to`, whichever of them is larger.
inline float Ramp(float from, float to, float value) {
  return SmoothStep(InverseLerp(from, to, value));
}

}  // namespace Quorvale::Bake
