/*
 * Turns the one key that names a part's solid into a shape. PartShape walks the kMakers table,
 * wraps the part and the key's value in a Request and hands it to the matching maker. Makers share
 * the Request's helpers for side counts, bevelled slabs and rounded pipes, and build on one
 * another: a tray is a turned case, and a case is a frame with a back. Roughening comes last, on
 * the finished shape.
 */
#include "bake/models/PartShape.h"

#include <array>

#include "bake/common/Noise.h"
#include "bake/models/Cloth.h"

namespace Quorvale::Bake {
namespace {

constexpr float kWidestWornEdge = 0.0085F;  // A broader bevel in another colour reads as a stripe.

struct Request {
  const Data& part;
  const Data& value;  // Of the key that names the solid.
  BoxStyle style;
  float detail;
  int seed;

  // As few sides as still pass for round at that size.
  int Sides(float radius) const {
    // A radius of 0.05 gives 0.2236 * 30 + 2 = 8.7, so 8 sides. The clamp comes before `detail`,
    // which can therefore lead outside 4 to 16.
    const int usual = std::clamp(static_cast<int>(std::sqrt(radius) * 30 + 2), 4, 16);
    return static_cast<int>(part.Get("sides", usual) * detail);
  }

  template <class Point>
  std::vector<Point> Points(size_t least) const {
    auto points = value.As<std::vector<Point>>();
    // Two equal points in a row would make a segment without a direction. The first and last are
    // not compared, so a path may close on itself.
    if (points.size() < least || std::ranges::adjacent_find(points) != points.end()) {
      value.Fail("needs at least " + std::to_string(least) + " points, each apart from the last");
    }
    return points;
  }

  Shape Slab(Vec3 size, Vec3 at = Vec3(0)) const {
    // Rods and foils are too thin for a bevel to show.
    std::array sorted{size.x, size.y, size.z};
    // Sorting makes the test the same whichever way the box lies. 1 by 0.1 by 2 gets a bevel; a
    // rod of 0.05 by 0.05 by 1 fails the second limit.
    std::ranges::sort(sorted);
    BoxStyle own = style;
    own.bevel = part.Get("bevel", sorted[0] > 0.013F && sorted[1] > 0.065F ? 0.006F : 0);
    if (own.bevel > kWidestWornEdge) own.edgeColor = Color(1);
    return Box(size, own).Move(at);
  }

  Shape Pipe(std::vector<Vec3> path, float usualReach) const {
    const float radius = part["r"].As<float>();
    const float reach = part.Get("round", usualReach);
    // A reach of 0 keeps corners sharp, as a tube does unless told otherwise. The arch's usual 0.1
    // lies above the limit, the loop's 0.05 below it.
    if (reach > 0) path = RoundCorners(path, reach, reach > 0.055F || detail > 1 ? 3 : 2);
    return Tube(path, radius, Sides(radius));
  }
};

Shape MakeCylinder(const Request& request) {
  const auto size = request.value.As<Vec2>();
  return Cylinder(size.x, size.y, request.Sides(size.x), request.part.Get("bevel", 0.0F));
}

Shape MakeBall(const Request& request) {
  const auto size = request.value.As<Vec3>();
  // The value holds full widths, so the largest is halved to get a radius; a cylinder's value
  // starts with the radius itself.
  return Ball(size, request.Sides(std::max({size.x, size.y, size.z}) / 2),
              request.part.Get("square", 2.0F));
}

Shape MakeLathe(const Request& request) {
  const auto profile = request.Points<Vec2>(2);
  return Lathe(profile, request.Sides(std::ranges::max(profile, {}, &Vec2::x).x),
               request.part.Get("square", 2.0F));
}

Shape MakeRing(const Request& request) {
  const auto radii = request.value.As<Vec2>();
  const int steps = request.Sides(radii.x);
  std::vector<Vec3> path;
  // Includes `steps` itself so that the last point meets the first and closes the ring: 8 steps
  // make 9 points, 45 degrees apart.
  for (int i = 0; i <= steps; ++i)
    path.push_back(Euler(0, 360.0F * i / steps, 0) * kRight * radii.x);
  return Tube(path, radii.y, radii.y > 0.01F ? 5 : 3);
}

Shape MakeArch(const Request& request) {
  const Vec2 size = request.value.As<Vec2>() * Vec2(0.5F, 1);
  return request.Pipe({{-size.x, 0, 0}, {-size.x, size.y, 0}, {size, 0}, {size.x, 0, 0}}, 0.1F);
}

Shape MakeLoop(const Request& request) {
  const Vec2 half = request.value.As<Vec2>() / 2.0F;
  // Starts and ends midway along one side, so that all four corners lie inside the path and can be
  // rounded.
  return request.Pipe({{0, 0, half.y},
                       {half.x, 0, half.y},
                       {half.x, 0, -half.y},
                       {-half.x, 0, -half.y},
                       {-half.x, 0, half.y},
                       {0, 0, half.y}},
                      0.05F);
}

Shape Frame(const Request& request, Vec3 size, Vec2 border) {
  Shape frame;
  for (const float side : {-0.5F, 0.5F}) {
    // The uprights take the full height and the rails fit between them. A width of 1 with a border
    // of 0.1 puts uprights at -0.45 and 0.45 and leaves rails 0.8 long.
    frame.Add(request.Slab({border.x, size.y, size.z}, kRight * side * (size.x - border.x)));
    frame.Add(
        request.Slab({size.x - 2 * border.x, border.y, size.z}, kUp * side * (size.y - border.y)));
  }
  return frame;
}

// A box that is open toward +Z.
Shape Case(const Request& request, Vec3 size) {
  const float wall = request.part["wall"].As<float>();
  // The back fits between the walls and ends flush with them: a depth of 0.4 and a wall of 0.02
  // put its centre at -0.19.
  return Frame(request, size, Vec2(wall))
      .Add(request.Slab({Vec2(size) - 2 * wall, wall}, kForward * (wall - size.z) / 2.0F));
}

Shape MakeTray(const Request& request) {
  const auto size = request.value.As<Vec3>();
  // Y and Z trade places because the turn brings the open side from +Z up to +Y.
  return Case(request, {size.x, size.z, size.y}).Turn({-90, 0, 0});
}

using Maker = Shape (*)(const Request&);
// If a part has several of these keys, the first in this order decides. IsShapeKey reads the same
// table, so an entry here also makes its key valid in a recipe.
constexpr auto kMakers = std::to_array<std::pair<std::string_view, Maker>>({
    {"box", [](const Request& r) { return r.Slab(r.value.As<Vec3>()); }},
    {"cylinder", MakeCylinder},
    {"ball", MakeBall},
    {"lathe", MakeLathe},
    {"tube", [](const Request& r) { return r.Pipe(r.Points<Vec3>(2), 0); }},
    {"ring", MakeRing},
    {"arch", MakeArch},
    {"loop", MakeLoop},
    {"plate",
     [](const Request& r) { return Extrusion(r.Points<Vec2>(3), r.part["depth"].As<float>()); }},
    {"frame",
     [](const Request& r) { return Frame(r, r.value.As<Vec3>(), r.part["border"].As<Vec2>()); }},
    {"case", [](const Request& r) { return Case(r, r.value.As<Vec3>()); }},
    {"tray", MakeTray},
    {"sheet", [](const Request& r) { return Sheet(r.value.As<Vec2>()); }},
    {"curtain",
     [](const Request&
            r) { return Curtain(r.value.As<Vec2>(), r.part["folds"].As<int>(), r.seed); }},
});

void Roughen(Shape& shape, float amount, int seed) {
  // Tied to the diagonal, so large and small shapes get about as many bumps: a diagonal of 2 gives
  // a frequency of 3.
  const float frequency = 6 / glm::length(shape.Extent().Size());
  shape.Deform([&](const Vertex& vertex) {
    const Vec3 place = vertex.position * frequency;
    // The offset depends on position and seed alone, so vertices that share a place move together
    // and no seam opens. Each axis has its own seed, or all would shift along one diagonal.
    const Vec3 noise(Noise(place, seed), Noise(place, seed + 1), Noise(place, seed + 2));
    return vertex.position + (noise * 2.0F - 1.0F) * amount;
  });
}

}  // namespace

std::optional<Shape> PartShape(const Data& part, const BoxStyle& style, float detail, int seed) {
  for (const auto& [key, make] : kMakers) {
    if (!part.Has(key)) continue;
    Shape shape = make({part, part[key], style, detail, seed});
    if (part.Has("rough")) Roughen(shape, part["rough"].As<float>(), seed);
    return shape;
  }
  return std::nullopt;
}

bool IsShapeKey(std::string_view key) {
  return std::ranges::any_of(kMakers, [&](const auto& maker) { return maker.first == key; });
}

}  // namespace Quorvale::Bake
