/*
 * Builds the basic solids, mostly by laying rings or rows of vertices and joining them with
 * AddGrid. Lathe and Extrusion first pass their outline through WithNormals, which decides where
 * the surface is smooth and where it has a crease. Cylinder and Ball only prepare a profile for
 * Lathe; Tube sweeps a ring along a path, which RoundCorners can soften beforehand. Flat ends are
 * separate vertices, because they need normals of their own.
 */
#include "bake/common/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Quorvale::Bake {
namespace {

// Facets whose normals differ by more than about 50 degrees meet at a crease.
constexpr float kCreaseCosine = 0.64F;

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct RimPoint {
  Vec2 position;
  Vec2 normal;
};

// Finds the point in the direction `angle` where |x|^n + |y|^n = 1, with the curve's gradient as
// its normal. Exponent 2 gives a circle and larger ones a squarer outline: at 45 degrees, 4 gives
// (0.84, 0.84) instead of (0.71, 0.71).
RimPoint OnSuperellipse(float angle, float exponent) {
  const Vec2 direction(std::cos(angle), std::sin(angle));
  const Vec2 powers = glm::pow(glm::abs(direction), Vec2(exponent));
  return {direction / std::pow(powers.x + powers.y, 1 / exponent),
          glm::normalize(glm::sign(direction) * glm::pow(glm::abs(direction), Vec2(exponent - 1)))};
}

// Gives a profile normals on its right-hand side, doubling the points at which it is creased.
std::vector<RimPoint> WithNormals(std::span<const Vec2> profile) {
  std::vector<RimPoint> rim;
  for (size_t i = 1; i < profile.size(); ++i) {
    // Neighbouring points must differ, or this normalises a zero vector.
    const Vec2 along = glm::normalize(profile[i] - profile[i - 1]);
    // The right-hand side is outward for a profile that runs upward beside the axis and for an
    // anticlockwise outline: direction (0, 1) gives (1, 0).
    const Vec2 normal(along.y, -along.x);
    // A turn of 45 degrees has a cosine of 0.71, so its point is shared and takes the mean normal.
    // A right angle has 0, so its point is added again with the second normal.
    if (!rim.empty() && glm::dot(rim.back().normal, normal) > kCreaseCosine) {
      rim.back().normal = glm::normalize(rim.back().normal + normal);
    } else {
      rim.push_back({profile[i - 1], normal});
    }
    rim.push_back({profile[i], normal});
  }
  return rim;
}

// Covers an anticlockwise outline with triangles by clipping its ears one at a time.
void AddCap(Shape& shape, std::span<const Vec2> outline, float z) {
  const auto first = static_cast<uint32_t>(shape.vertices.size());
  for (const Vec2& point : outline) {
    // The sign of `z` chooses which way the cap faces, so `z` must not be 0.
    shape.AddVertex(Vec3(point, z), {0, 0, glm::sign(z)}, {point.x, -point.y});
  }
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `left` holds the corners not yet clipped, and the candidate is always its second entry. After
  // a full round without an ear the loop gives up, so an outline that crosses itself cannot keep
  // it running for ever.
  for (size_t misses = 0; left.size() >= 3 && misses < left.size();) {
    const Vec2 a = outline[left[0]];
    const Vec2 b = outline[left[1]];
    const Vec2 c = outline[left[2]];
    const auto covers = [&](uint32_t index) {
      const Vec2& p = outline[index];
      return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    // An ear turns left and holds none of the other corners. Corners on a straight line pass as
    // well; AddTriangle drops their empty triangle, and the corner is still removed.
    if (Cross(b - a, c - b) >= 0 && std::none_of(left.begin() + 3, left.end(), covers)) {
      shape.AddTriangle(first + left[0], first + left[1], first + left[2]);
      left.erase(left.begin() + 1);
      misses = 0;
    } else {
      std::rotate(left.begin(), left.begin() + 1, left.end());
      ++misses;
    }
  }
}

// Closes the end of a tube whose ring of vertices begins at `ring`.
void AddPlug(Shape& shape, uint32_t ring, int sides, Vec3 normal) {
  // The rim is copied because the tube's own normals point sideways. The ring's last vertex
  // repeats its first, so it is left out, and the rest become a fan, which suits a convex ring.
  const auto first = static_cast<uint32_t>(shape.vertices.size());
  for (int side = 0; side < sides; ++side) {
    const Vertex rim = shape.vertices[ring + side];
    shape.AddVertex(rim.position, normal, rim.uv);
  }
  for (int side = 2; side < sides; ++side) {
    shape.AddTriangle(first, first + side - 1, first + side);
  }
}

}  // namespace

// Row 0 is the top edge, so `uvMin` lands at the top left as seen from the front. `steps` must be
// at least 1.
Shape Sheet(Vec2 size, Vec2 uvMin, Vec2 uvMax, int steps) {
  Shape shape;
  for (int row = 0; row <= steps; ++row) {
    for (int column = 0; column <= steps; ++column) {
      // Seen from the front, +X is on the left.
      const Vec2 t(Fraction(column, steps), Fraction(row, steps));
      shape.AddVertex(Vec3((0.5F - t) * size, 0), {0, 0, 1}, glm::mix(uvMin, uvMax, t));
    }
  }
  shape.AddGrid(steps + 1, steps + 1);
  return shape;
}

// The profile holds radius and height, and runs from bottom to top for the surface to face
// outward.
Shape Lathe(std::span<const Vec2> profile, int sides, float squareness) {
  const std::vector<RimPoint> rim = WithNormals(profile);
  // The circumference at the widest point, so that u is measured in the same unit as v.
  const float girth = 2 * kPi * std::ranges::max(profile, {}, &Vec2::x).x;
  Shape shape;
  float v = 0;
  for (size_t i = 1; i < rim.size(); ++i) {
    // A band that is nearly level takes its texture from above, or it would pinch at the axis.
    const Vec2 rise = glm::abs(rim[i].position - rim[i - 1].position);
    // Creased points come doubled with equal positions, and the band between them has no height.
    if (rise == Vec2(0)) continue;
    // Every band gets two rings of its own, since neighbouring bands may be textured differently.
    // `v` moves by 0 for the first ring and by the band's length for the second, so it runs on
    // from band to band.
    for (const RimPoint& point : {rim[i - 1], rim[i]}) {
      v -= glm::distance(point.position, rim[i - 1].position);
      // One vertex more than there are sides: the seam needs both u = 0 and u = girth.
      for (int side = 0; side <= sides; ++side) {
        const float t = Fraction(side, sides);
        const RimPoint around = OnSuperellipse(2 * kPi * t, squareness);
        const Vec2 plan = around.position * point.position.x;
        const Vec2 outward = around.normal * point.normal.x;
        shape.AddVertex({plan.x, point.position.y, plan.y}, {outward.x, point.normal.y, outward.y},
                        rise.x > rise.y ? plan : Vec2(t * girth, v));
      }
    }
    shape.AddGrid(sides + 1, 2);
  }
  return shape;
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
  const float top = height / 2;
  std::vector<Vec2> profile{{0, -top},
                            {radius - bevel, -top},
                            {radius, bevel - top},
                            {radius, top - bevel},
                            {radius - bevel, top},
                            {0, top}};
  // Without a bevel, corner points coincide, and WithNormals cannot take repeats. Radius 1 and
  // height 2 then leave (0, -1), (1, -1), (1, 1) and (0, 1), with sharp edges; a bevel turns by 45
  // degrees at a time and shades as round.
  profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
  return Lathe(profile, sides);
}

Shape Ball(Vec3 size, int sides, float squareness) {
  const int rings = std::max(sides / 2, 2);
  const float radius = std::max({size.x, size.y, size.z}) / 2;
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float latitude = kPi * (Fraction(ring, rings) - 0.5F);
    profile.push_back(OnSuperellipse(latitude, squareness).position * radius);
  }
  // Turned at the largest radius, then squashed: size (2, 1, 1) gives factors 1, 0.5 and 0.5.
  // Smoothing comes last, and joins the shading across bands and seam.
  return Lathe(profile, sides, squareness).Scale(size / (2 * radius)).SmoothNormals();
}

Shape Tube(std::span<const Vec3> path, float radius, int sides) {
  const bool loops = glm::distance(path.front(), path.back()) < 1e-5F;
  const size_t last = path.size() - 1;
  const auto leg = [&](size_t i) { return glm::normalize(path[i + 1] - path[i]); };
  Shape shape;
  // Any start will do that is not parallel to the path, so a steep first leg needs another choice
  // than the y axis.
  Vec3 across = std::abs(leg(0).y) < 0.5F ? Vec3(0, 1, 0) : glm::cross(leg(0), Vec3(0, 0, 1));
  float v = 0;
  for (size_t i = 0; i <= last; ++i) {
    // On a loop, the first and last rings both take the legs on either side of the joint, so they
    // lie in the same plane. A path must not double straight back, as the two legs would then
    // cancel out.
    const Vec3 in = i > 0 ? leg(i - 1) : leg(loops ? last - 1 : 0);
    const Vec3 out = i < last ? leg(i) : leg(loops ? 0 : last - 1);
    const Vec3 tangent = glm::normalize(in + out);
    // Carries the last ring's direction on, minus its part along the path, so that the tube does
    // not twist suddenly at a bend.
    across = glm::normalize(across - tangent * glm::dot(across, tangent));
    v += i > 0 ? glm::distance(path[i - 1], path[i]) : 0;
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * Fraction(side, sides);
      const Vec3 normal = across * std::cos(angle) + glm::cross(tangent, across) * std::sin(angle);
      shape.AddVertex(path[i] + normal * radius, normal, {angle * radius, v});
    }
  }
  shape.AddGrid(sides + 1, static_cast<int>(path.size()));
  if (!loops) {
    // Plugs come after AddGrid, which counts back from the last vertex. With 3 path points and 8
    // sides, the last ring begins at 2 * 9 = 18.
    AddPlug(shape, 0, sides, -leg(0));
    AddPlug(shape, static_cast<uint32_t>(last) * (sides + 1), sides, leg(last - 1));
  }
  return shape;
}

std::vector<Vec3> RoundCorners(std::span<const Vec3> path, float reach, int steps) {
  std::vector<Vec3> rounded{path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec3& corner = path[i];
    const auto toward = [&](Vec3 neighbor) {
      // Curves stop short of the middle of a leg, so those at its two ends cannot overlap: a reach
      // of 1 on a leg of 2 is cut to 0.9.
      return glm::mix(corner, neighbor, std::min(reach / glm::distance(corner, neighbor), 0.45F));
    };
    for (int step = 0; step <= steps; ++step) {
      const float t = Fraction(step, steps);
      // A quadratic Bezier curve with the corner as its control point, so it leaves and joins the
      // straight legs without a kink.
      rounded.push_back(glm::mix(glm::mix(toward(path[i - 1]), corner, t),
                                 glm::mix(corner, toward(path[i + 1]), t), t));
    }
  }
  rounded.push_back(path.back());
  return rounded;
}

Shape Extrusion(std::span<const Vec2> outline, float depth) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // Sums twice the signed area: an anticlockwise unit square gives 2. A negative sum means
    // clockwise, and the points are reversed, because both AddCap and WithNormals count on the
    // other direction.
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  if (area < 0) {
    std::reverse(points.begin(), points.end());
  }
  Shape shape;
  AddCap(shape, points, depth / 2);
  AddCap(shape, points, -depth / 2);

  // Closes the wall, but only after the caps, which expect no repeated point.
  points.push_back(points.front());
  const std::vector<RimPoint> rim = WithNormals(points);
  float v = 0;
  Vec2 previous = points.front();
  for (const RimPoint& point : rim) {
    // `exchange` hands over the previous position while storing the new one. Doubled points add 0
    // to `v`, and the empty cells between them are dropped by AddTriangle, which leaves the crease
    // sharp.
    v += glm::distance(std::exchange(previous, point.position), point.position);
    for (const float z : {-depth / 2, depth / 2}) {
      shape.AddVertex(Vec3(point.position, z), Vec3(point.normal, 0), {z, v});
    }
  }
  shape.AddGrid(2, static_cast<int>(rim.size()));
  return shape;
}

}  // namespace Quorvale::Bake
