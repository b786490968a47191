/*
 * Makes the flat shapes that rooms are built of and merges them by material. Face does the main
 * work: it cuts one side of a box into a grid along the edges of the holes, drops the pieces that
 * lie in a hole and makes the rest with Quad. Callers add the result to a Batch, to the collision
 * or, through AddSolid, to both.
 */
#include "bake/level/Cell.h"

#include "bake/common/Shapes.h"

namespace Quorvale::Bake {
namespace {

constexpr float kTolerance = 0.001F;

Vec2 WorldUv(const Vec3& point, const Vec3& normal) {
  if (std::abs(normal.y) > 0.5F) return {point.x, point.z};
  return {glm::dot(point, glm::cross(normal, kUp)), -point.y};
}

// Holes may lie exactly in the plane of a face; the margin makes them count despite rounding.
Bounds Grown(const Bounds& box) { return {box.min - kTolerance, box.max + kTolerance}; }

// Every edge of a hole cuts the whole face, so that no vertex lies on another triangle's edge.
std::vector<float> Cuts(const Bounds& face, std::span<const Bounds> holes, int axis) {
  std::vector<float> cuts{face.min[axis], face.max[axis]};
  for (const Bounds& hole : holes) {
    if (!Grown(hole).Overlaps(face)) continue;
    for (const float edge : {hole.min[axis], hole.max[axis]}) {
      // A hole that reaches past the face is cut off at its rim. The double cuts this can leave
      // are removed below, since they would make quads of no width.
      cuts.push_back(std::clamp(edge, face.min[axis], face.max[axis]));
    }
  }
  std::ranges::sort(cuts);
  cuts.erase(
      std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < kTolerance; }),
      cuts.end());
  return cuts;
}

}  // namespace

void Batch::Add(const Covering& covering, Shape shape) {
  // An empty shape must not leave an entry, or ToModel would write a mesh with nothing in it.
  if (!shape.indices.empty()) shapes_[covering.material].Add(shape.Tint(covering.tint));
}

ModelData Batch::ToModel() const {
  ModelData model;
  for (const auto& [material, shape] : shapes_) {
    model.meshes.push_back({material, shape.vertices, {}, shape.indices});
  }
  return model;
}

void Cell::AddSolid(const Covering& covering, const Shape& shape) {
  shell.Add(covering, shape);
  collision.Add(shape);
}

void Cell::AddObstacle(const Bounds& box, const Mat4& placement) {
  Shape solid;
  for (const Vec3& axis : {kRight, kUp, kForward}) solid.Add(Face(box, axis)).Add(Face(box, -axis));
  collision.Add(solid.Transform(placement));
  obstacles.push_back(box.Transformed(placement));
}

Shape Quad(const std::array<Vec3, 4>& corners, const Vec3& normal) {
  Shape quad;
  for (const Vec3& corner : corners) quad.AddVertex(corner, normal, WorldUv(corner, normal));
  quad.AddTriangle(0, 1, 2);
  quad.AddTriangle(0, 2, 3);
  return quad;
}

Shape Face(const Bounds& block, const Vec3& normal, std::span<const Bounds> holes) {
  const int axis = normal.x != 0 ? 0 : normal.y != 0 ? 1 : 2;
  const int uAxis = (axis + 1) % 3;
  const int vAxis = (axis + 2) % 3;
  Bounds face = block;
  // Flattens the box onto the chosen side: one from 0 to 2 with a normal of -X gives x = 0.
  face.min[axis] = face.max[axis] = (normal[axis] > 0 ? block.max : block.min)[axis];
  const auto point = [&](float u, float v) {
    Vec3 result = face.min;
    result[uAxis] = u;
    result[vAxis] = v;
    return result;
  };

  const std::vector<float> us = Cuts(face, holes, uAxis);
  const std::vector<float> vs = Cuts(face, holes, vAxis);
  Shape shape;
  for (size_t i = 1; i < us.size(); ++i) {
    for (size_t j = 1; j < vs.size(); ++j) {
      const Vec3 low = point(us[i - 1], vs[j - 1]);
      const Vec3 high = point(us[i], vs[j]);
      const auto covers = [&](const Bounds& hole) {
        // The middle decides for the whole piece, as the cuts leave no hole's edge running through
        // it.
        return Grown(hole).Contains((low + high) / 2.0F);
      };
      if (std::ranges::any_of(holes, covers)) continue;
      shape.Add(Quad({low, point(us[i], vs[j - 1]), high, point(us[i - 1], vs[j])}, normal));
    }
  }
  return shape;
}

Shape Bar(const Bounds& block, float bevel) {
  return Box(block.Size(), {.bevel = bevel, .step = 100, .grain = true}).Move(block.Center());
}

Shape Rod(const Vec3& from, const Vec3& to, float radius, int sides) {
  return Tube(std::array{from, to}, radius, sides);
}

}  // namespace Quorvale::Bake
