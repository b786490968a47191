/*
 * Turns a piece's distance field, negative inside, into triangles. SurfaceNet samples the field on
 * a grid, and Join then walks the grid's edges, putting a quad round each one that crosses the
 * surface and creating vertices as quads ask for them. MeshPiece cuts and thins that mesh first
 * and works out normals last, since both steps change the points and triangles.
 */
#include "bake/figures/clay/Surface.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include <glm/ext/vector_int3.hpp>
#include <meshoptimizer.h>

namespace Quorvale::Bake {
namespace {

using Cell = glm::ivec3;

template <typename Visit>
void ForEachCell(Cell from, Cell to, int step, const Visit& visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(Cell{x, y, z});
    }
  }
}

// Samples a piece on a grid and joins one vertex for each cell that its surface crosses.
class SurfaceNet {
 public:
  explicit SurfaceNet(const Piece& piece) : piece_(piece) {
    const auto [least, greatest] = piece.Box();
    origin_ = least;
    // The cast rounds down and the 2 makes up for it: a side of 10.2 with cells of 0.5 gives 20 +
    // 2 samples, the last at 10.5, past the box.
    size_ = Cell((greatest - least) / piece.cell) + 2;
    distances_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z);
    ForEachCell(Cell{0}, size_, kBlock, [this](Cell block) { SampleBlock(block); });
  }

  Surface Join() && {
    ForEachCell(Cell{1}, size_ - 1, 1, [this](Cell cell) {
      for (int axis = 0; axis < 3; ++axis) JoinAround(cell, axis);
    });
    return std::move(surface_);
  }

 private:
  static constexpr int kBlock = 4;

  static Cell Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
  size_t Index(Cell cell) const {
    return (static_cast<size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x;
  }
  Vec3 Position(Vec3 cell) const { return origin_ + cell * piece_.cell; }

  void SampleBlock(Cell block) {
    // One sample in the middle decides whether the block's own 64 are worth taking. Its corners
    // are about 2.6 cells away, well within the limit of 6, so a block filled with the middle
    // value keeps the right signs unless the field greatly overstates distances.
    const float middle = piece_.Distance(Position(Vec3(block) + (kBlock - 1) / 2.0F));
    const bool nearSurface = std::abs(middle) < 1.5F * kBlock * piece_.cell;
    ForEachCell(block, glm::min(block + kBlock, size_), 1, [&](Cell cell) {
      distances_[Index(cell)] = nearSurface ? piece_.Distance(Position(cell)) : middle;
    });
  }

  // Puts the vertex at the mean of the points where the cell's 12 edges cross the surface.
  // Distances of -1 and 3 cross a quarter of the way along. JoinAround passes only cells with a
  // crossed edge, so the count in w is never 0.
  uint32_t VertexOf(Cell cell) {
    const auto [entry, isNew] =
        vertices_.try_emplace(Index(cell), static_cast<uint32_t>(surface_.points.size()));
    if (!isNew) return entry->second;
    Vec4 crossings{0};
    ForEachCell(cell, cell + 2, 1, [&](Cell corner) {
      for (int axis = 0; axis < 3; ++axis) {
        if (corner[axis] != cell[axis]) continue;
        const float here = distances_[Index(corner)];
        const float there = distances_[Index(corner + Step(axis))];
        if ((here < 0) != (there < 0))
          crossings += Vec4(Vec3(corner) + Vec3(Step(axis)) * (here / (here - there)), 1);
      }
    });
    surface_.points.push_back(Position(Vec3(crossings) / crossings.w));
    return entry->second;
  }

  // Joins the four cells round the edge that leaves `cell` along `axis`. Swapping u and v by which
  // end is inside keeps the triangles facing outward. Join starts at 1 so that cell - u - v stays
  // on the grid.
  void JoinAround(Cell cell, int axis) {
    const bool inside = distances_[Index(cell)] < 0;
    if (inside == (distances_[Index(cell + Step(axis))] < 0)) return;
    const Cell u = Step(axis + (inside ? 1 : 2));
    const Cell v = Step(axis + (inside ? 2 : 1));
    const std::array quad{VertexOf(cell - u - v), VertexOf(cell - v), VertexOf(cell),
                          VertexOf(cell - u)};
    surface_.indices.insert(surface_.indices.end(),
                            {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
  }

  const Piece& piece_;
  Vec3 origin_{};
  Cell size_{};
  std::vector<float> distances_;
  std::unordered_map<size_t, uint32_t> vertices_;
  Surface surface_;
};

void CutAlongTrim(Surface& surface, const Piece& piece) {
  std::vector<float> beyond;
  beyond.reserve(surface.points.size());
  for (const Vec3& point : surface.points) beyond.push_back(piece.Trim(point));

  // Keyed by the sorted pair of ends, so that triangles sharing an edge share the new point and
  // the cut leaves no gap.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> cuts;
  const auto cutBetween = [&](uint32_t a, uint32_t b) {
    const auto [entry, isNew] =
        cuts.try_emplace(std::minmax(a, b), static_cast<uint32_t>(surface.points.size()));
    if (isNew)
      surface.points.push_back(
          glm::mix(surface.points[a], surface.points[b], beyond[a] / (beyond[a] - beyond[b])));
    return entry->second;
  };

  std::vector<uint32_t> kept;
  std::vector<uint32_t> polygon;
  for (size_t first = 0; first < surface.indices.size(); first += 3) {
    polygon.clear();
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t a = surface.indices[first + corner];
      const uint32_t b = surface.indices[first + (corner + 1) % 3];
      if (beyond[a] < 0) polygon.push_back(a);
      if ((beyond[a] < 0) != (beyond[b] < 0)) polygon.push_back(cutBetween(a, b));
    }
    // What is left of a triangle is nothing, three corners, or four that fan out into two
    // triangles.
    for (size_t i = 2; i < polygon.size(); ++i)
      kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
  surface.indices = std::move(kept);
}

void Thin(Surface& surface, int triangles) {
  std::vector<uint32_t>& indices = surface.indices;
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(),
                                  &surface.points[0].x, surface.points.size(), sizeof(Vec3),
                                  static_cast<size_t>(triangles) * 3, 1, 0, nullptr));
  // Drops the points that cutting and thinning left unused, and renumbers the indices to match.
  surface.points.resize(meshopt_optimizeVertexFetch(surface.points.data(), indices.data(),
                                                    indices.size(), surface.points.data(),
                                                    surface.points.size(), sizeof(Vec3)));
}

}  // namespace

Surface MeshPiece(const Piece& piece) {
  Surface surface = SurfaceNet(piece).Join();
  if (piece.trim) CutAlongTrim(surface, piece);
  if (surface.indices.empty()) return {};
  Thin(surface, piece.triangles);

  // The tiny upward start gives a point whose triangles cancel out something to normalise, instead
  // of NaN. The cross products keep their length, so larger triangles count for more.
  surface.normals.assign(surface.points.size(), Vec3(0, 1e-9F, 0));
  for (size_t first = 0; first < surface.indices.size(); first += 3) {
    const uint32_t* corners = &surface.indices[first];
    const Vec3 a = surface.points[corners[0]];
    const Vec3 area = glm::cross(surface.points[corners[1]] - a, surface.points[corners[2]] - a);
    for (int corner = 0; corner < 3; ++corner) surface.normals[corners[corner]] += area;
  }
  for (Vec3& normal : surface.normals) normal = glm::normalize(normal);
  return surface;
}

}  // namespace Quorvale::Bake
