/*
 * Box hands its arguments to a short-lived builder, whose Build appends faces, edge strips and
 * corners to one Shape. The constructor settles the bevel first, then the core box inside it and
 * the number of points along each axis. Every part places its vertices by stepping from the core's
 * surface along a normal by the width of the bevel, so neighbouring parts meet at equal positions
 * without sharing vertices.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "bake/common/Shapes.h"

namespace Quorvale::Bake {
namespace {

constexpr float kBroadFacet = 0.28F;

Vec3 Axis(int axis, float length = 1) {
  Vec3 vector(0);
  vector[axis] = length;
  return vector;
}

// Builds a box as six flat faces, twelve strips along its edges and eight corner triangles. The
// strips borrow the faces' normals, so that a single facet shades like a rounded edge.
class BoxBuilder {
 public:
  // The cap of 0.45 keeps the core from vanishing: a side of 0.1 allows a bevel of 0.045 at most,
  // which leaves a half size of 0.005. A side of 1 with a step of 0.4 gets ceil(2.5) + 1 = 4
  // points, and a positive size gets at least the two that Along needs for its division.
  BoxBuilder(Vec3 size, const BoxStyle& style)
      : style_(style),
        bevel_(std::min(style.bevel, 0.45F * std::min({size.x, size.y, size.z}))),
        core_(size / 2.0F - bevel_),
        points_(glm::ivec3(glm::ceil(size / style.step)) + 1) {}

  // Each of the three axes has four edges parallel to it, found here as two sides times two calls.
  // Shapes accumulate in `shape_`, so a builder serves for one call.
  Shape Build() {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0F, 1.0F}) {
        AddFace(axis, side);
        AddEdge(axis, side, -1);
        AddEdge(axis, side, 1);
      }
    }
    for (const float x : {-1.0F, 1.0F}) {
      for (const Vec2& yz : {Vec2(-1, -1), {-1, 1}, {1, -1}, {1, 1}}) {
        AddCorner(Vec3(x, yz));
      }
    }
    return shape_;
  }

 private:
  // Spreads the points evenly from one end of the core to the other: of four points, number 1 lies
  // at a third of the way, which is -core/3.
  Vec3 Along(int axis, int point) const {
    const float t = static_cast<float>(point) / static_cast<float>(points_[axis] - 1);
    return Axis(axis, core_[axis] * (2 * t - 1));
  }

  // `projection` is the axis that the texture ignores. Texture coordinates are plain positions, so
  // a pattern keeps its scale on boxes of different sizes. With grain, the longer of the two
  // remaining axes becomes v.
  uint32_t AddPoint(Vec3 onCore, Vec3 normal, int projection, Color color) {
    const Vec3 position = onCore + normal * bevel_;
    int across = projection == 0 ? 2 : 0;
    int down = projection == 1 ? 2 : 1;
    if (style_.grain && core_[across] > core_[down]) {
      std::swap(across, down);
    }
    return shape_.AddVertex(position, normal, {position[across], -position[down]}, color);
  }

  void AddFace(int axis, float side) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const Vec3 normal = Axis(axis, side);
    for (int row = 0; row < points_[v]; ++row) {
      for (int column = 0; column < points_[u]; ++column) {
        AddPoint(normal * core_ + Along(u, column) + Along(v, row), normal, axis, Color(1));
      }
    }
    const Vec3 facet = 2.0F * core_ / Vec3(points_ - 1);
    // With hubs, a facet that is broad both ways gets a vertex in its middle and four triangles
    // instead of two.
    if (!style_.hubs || std::min(facet[u], facet[v]) < kBroadFacet)
      return shape_.AddGrid(points_[u], points_[v]);

    const uint32_t columns = points_[u];
    const auto end = static_cast<uint32_t>(shape_.vertices.size());
    // `end` was taken before the fans append their hubs, so the walk covers the face's own points.
    // It stops before the last row and skips the last column, as neither begins a facet.
    for (uint32_t i = 0, first = end - columns * points_[v]; first + i + columns < end; ++i) {
      const uint32_t corner = first + i;
      if (i % columns + 1 < columns)
        AddFan({corner, corner + 1, corner + columns + 1, corner + columns});
    }
  }

  void AddFan(const std::array<uint32_t, 4>& rim) {
    // Copies, not references, because AddVertex may move the vertices to new memory.
    const Vertex from = shape_.vertices[rim[0]];
    const Vertex to = shape_.vertices[rim[2]];
    const uint32_t hub = shape_.AddVertex((from.position + to.position) / 2.0F, from.normal,
                                          (from.uv + to.uv) / 2.0F);
    for (size_t i = 0; i < rim.size(); ++i)
      shape_.AddTriangle(hub, rim[i], rim[(i + 1) % rim.size()]);
  }

  // Lays two vertices at each point along the edge, one pushed out along each neighbouring face's
  // normal, and joins the pairs into a strip. With no bevel both would coincide, and the faces
  // already touch.
  void AddEdge(int axis, float firstSide, float secondSide) {
    if (bevel_ <= 0) return;
    const Vec3 first = Axis((axis + 1) % 3, firstSide);
    const Vec3 second = Axis((axis + 2) % 3, secondSide);
    for (int point = 0; point < points_[axis]; ++point) {
      for (const Vec3& normal : {first, second}) {
        AddPoint((first + second) * core_ + Along(axis, point), normal, (axis + 1) % 3,
                 style_.edgeColor);
      }
    }
    shape_.AddGrid(2, points_[axis]);
  }

  void AddCorner(Vec3 sides) {
    if (bevel_ <= 0) return;
    const auto first = static_cast<uint32_t>(shape_.vertices.size());
    for (int axis = 0; axis < 3; ++axis) {
      AddPoint(sides * core_, Axis(axis, sides[axis]), 2, style_.edgeColor);
    }
    shape_.AddTriangle(first, first + 1, first + 2);
  }

  // The order of these fields matters: `core_` is initialised from `bevel_`.
  BoxStyle style_;
  float bevel_;
  Vec3 core_;  // Half the size of the box that is left inside the bevels.
  glm::ivec3 points_;
  Shape shape_;
};

}  // namespace

Shape Box(Vec3 size, const BoxStyle& style) { return BoxBuilder(size, style).Build(); }

}  // namespace Quorvale::Bake
