// The solids that models are put together from. Each is centred on the origin unless its points
// say otherwise, and has texture coordinates in metres, with v running down upright faces.
#pragma once

#include <span>

#include "bake/common/Shape.h"

namespace Quorvale::Bake {

struct BoxStyle {
  float bevel = 0;
  float step = 0.7F;   // Longest side of a facet, so that light stored in vertices has room.
  Color edgeColor{1};  // Tints the bevels, where paint wears first.
  bool grain = false;  // Runs v along each face's longer side.
  bool hubs = false;   // Gives broad facets a middle vertex, which no trim round them can bury.
};
Shape Box(Vec3 size, const BoxStyle& style = {});

// A rectangle facing +Z whose texture coordinates span `uvMin` to `uvMax`, upright as seen.
Shape Sheet(Vec2 size, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1), int steps = 1);

// Turns a profile of (radius, height) points about Y. The surface faces outward where the profile
// climbs. A `squareness` above 2 swells the circle toward a rounded square.
Shape Lathe(std::span<const Vec2> profile, int sides, float squareness = 2);
Shape Cylinder(float radius, float height, int sides, float bevel = 0);
// An ellipsoid; with more `squareness`, a cushion.
Shape Ball(Vec3 size, int sides, float squareness = 2);

// A pipe with closed ends, or a loop if the path ends where it starts.
Shape Tube(std::span<const Vec3> path, float radius, int sides);
// Replaces each corner of a path by a curve that begins `reach` before it.
std::vector<Vec3> RoundCorners(std::span<const Vec3> path, float reach, int steps = 3);

// A plate along Z with the given outline, which may be concave but must not cross itself.
Shape Extrusion(std::span<const Vec2> outline, float depth);

}  // namespace Quorvale::Bake
