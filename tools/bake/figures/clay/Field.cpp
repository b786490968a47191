/*
 * Builds a solid from an ordered list of rounded shapes and measures signed distance to it. The
 * sculpting calls turn their arguments into a lump and append it, and `Distance` later replays the
 * list. A cut therefore affects only the lumps added before it. Additions also grow the bounding
 * box as they go.
 */
#include "bake/figures/clay/Field.h"

#include <algorithm>

namespace Quorvale::Bake {
namespace {

// Dips below the plain minimum where the two are within `blend` of each other, by at most `blend /
// 4`: for 1 and 1 with a blend of 2 it gives 0.5. A blend of 0 never reaches the division.
float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

Field Field::Asymmetric() {
  Field field;
  field.symmetric_ = false;
  return field;
}

Field& Field::Ball(Vec3 center, Vec3 radii, float blend, Vec3 euler) {
  return Add(MakeBall(center, radii, euler), blend, false);
}

Field& Field::Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend, float depth) {
  return Add(MakeLimb(from, fromRadius, to, toRadius, depth), blend, false);
}

Field& Field::Cord(std::initializer_list<Vec3> points, float firstRadius, float lastRadius,
                   float blend) {
  // Needs two points or more. Radii 1 to 0.4 over four points step by -0.2, so neighbouring limbs
  // meet at equal thickness.
  const float step = (lastRadius - firstRadius) / static_cast<float>(points.size() - 1);
  float radius = firstRadius;
  for (const Vec3* point = points.begin(); point + 1 != points.end(); ++point) {
    Limb(point[0], radius, point[1], radius + step, blend);
    radius += step;
  }
  return *this;
}

Field& Field::Hollow(Vec3 center, Vec3 radii, float blend, Vec3 euler) {
  return Add(MakeBall(center, radii, euler), blend, true);
}

Field& Field::Groove(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend) {
  return Add(MakeLimb(from, fromRadius, to, toRadius, 1), blend, true);
}

float Field::Distance(Vec3 point) const {
  if (symmetric_) point = RightHalf(point);
  float distance = 1e6F;
  for (const Lump& lump : lumps_) {
    const Vec3 offset = point - lump.center;
    // A lump matters only if its own distance is under the current one, negated for a cut, plus
    // `blend`. The sign is tested first because squaring would lose it.
    const float influence = lump.reach + lump.blend + (lump.cuts ? -distance : distance);
    if (influence < 0 || glm::dot(offset, offset) > influence * influence) continue;
    const float own = lump.Distance(offset);
    distance =
        lump.cuts ? -SmoothMin(-distance, own, lump.blend) : SmoothMin(distance, own, lump.blend);
  }
  return distance;
}

float Field::Lump::Distance(Vec3 point) const {
  if (isLimb) {
    // Runs from -1 at `from` to 1 at `to`, which must differ. Radii 1 and 3 are stored as mean 2
    // and taper 1.
    const float along =
        glm::clamp(glm::dot(point, halfAxis) / glm::dot(halfAxis, halfAxis), -1.0F, 1.0F);
    Vec3 outward = point - halfAxis * along;
    outward.z /= depth;
    return glm::length(outward) - (radii.x + taper * along);
  }
  const Vec3 scaled = toLocal * point / radii;
  // Exact for a sphere: radius 2 at distance 3 gives 1.5 * 0.5 / 0.75 = 1. The centre would divide
  // zero by zero, so it is answered separately.
  const float level = glm::length(scaled);
  return level < 1e-4F ? -radii.x : level * (level - 1) / glm::length(scaled / radii);
}

Field::Lump Field::MakeBall(Vec3 center, Vec3 radii, Vec3 euler) {
  return {.center = center,
          .radii = radii,
          .toLocal = Mat3(Compose({}, glm::conjugate(Euler(euler)))),
          .reach = std::max({radii.x, radii.y, radii.z})};
}

Field::Lump Field::MakeLimb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float depth) {
  return {
      .center = (from + to) / 2.0F,
      .radii = Vec3((fromRadius + toRadius) / 2),
      .halfAxis = (to - from) / 2.0F,
      .taper = (toRadius - fromRadius) / 2,
      .depth = depth,
      .reach = glm::distance(from, to) / 2 + std::max(fromRadius, toRadius) * std::max(depth, 1.0F),
      .isLimb = true};
}

Field& Field::Add(Lump lump, float blend, bool cuts) {
  lump.blend = blend;
  lump.cuts = cuts;
  lumps_.push_back(lump);
  // Scooping out cannot enlarge the solid.
  if (cuts) return *this;

  const Vec3 extent = lump.isLimb
                          ? glm::abs(lump.halfAxis) + (lump.reach - glm::length(lump.halfAxis))
                          : Vec3(lump.reach);
  extent_.Add(Bounds::Around(lump.center, 2.0F * extent + blend / 2));
  if (symmetric_) extent_.min.x = -extent_.max.x;
  return *this;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 axis = to - from;
  const float along = glm::clamp(glm::dot(point - from, axis) / glm::dot(axis, axis), 0.0F, 1.0F);
  return glm::distance(point, from + axis * along);
}

}  // namespace Quorvale::Bake
