/*
 * Cuts a figure's surface into nearly flat charts and packs them into one texture. For each piece,
 * a ChartCutter floods from large triangles across shared edges and flattens what it gathers.
 * Unwrap then tries ever lower densities until Shelve can place all the charts. Up to that point a
 * chart's texels are in centimeters from its own origin, which Extent and Shelve rely on; Unwrap's
 * last loop turns them into texture positions. The charts point into the figure's pieces, so the
 * figure must outlive them.
 */
#include "bake/figures/clay/Atlas.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace Quorvale::Bake {
namespace {

constexpr int kMargin = 2;
// Cosines: how far the smooth surface, and any single triangle, may turn away from its chart's
// plane.
constexpr float kFlatness = 0.55F;
// About 81 degrees. Past 90 a triangle would be projected mirrored, on top of its neighbors.
constexpr float kTriangleFlatness = 0.15F;

// Grows charts outward from the largest triangles not yet taken.
class ChartCutter {
 public:
  explicit ChartCutter(Surface surface)
      : surface_(std::move(surface)), taken_(surface_.indices.size() / 3) {
    for (size_t triangle = 0; triangle < taken_.size(); ++triangle) {
      // Files the triangle under its three directed edges. Corner wraps round, so the last edge
      // leads back to corner 0.
      for (size_t i = 0; i < 3; ++i)
        owners_[{Corner(triangle, i), Corner(triangle, i + 1)}] = triangle;
      const Vec3 a = surface_.points[Corner(triangle, 0)];
      areas_.push_back(glm::cross(surface_.points[Corner(triangle, 1)] - a,
                                  surface_.points[Corner(triangle, 2)] - a));
    }
  }

  void CutInto(std::vector<AtlasChart>& charts, const Piece& piece) {
    std::vector<size_t> seeds(taken_.size());
    std::iota(seeds.begin(), seeds.end(), 0);
    // A stable sort keeps triangles of equal size in mesh order, so the charts come out the same
    // on each run.
    std::ranges::stable_sort(seeds, std::greater{},
                             [this](size_t triangle) { return glm::length(areas_[triangle]); });
    for (const size_t seed : seeds) {
      // A sliver's direction is too uncertain to project along. One with no area at all fails
      // Faces too and ends up in no chart.
      if (taken_[seed] || glm::length(areas_[seed]) < 1e-7F) continue;
      const Vec3 axis = glm::normalize(areas_[seed]);
      AtlasChart& chart = charts.emplace_back();
      chart.piece = &piece;
      chart.surface = Extract(Grow(seed, axis));
      chart.texels = Flatten(chart.surface.points, axis);
    }
  }

 private:
  uint32_t Corner(size_t triangle, size_t i) const {
    return surface_.indices[triangle * 3 + i % 3];
  }

  // Tests the averaged vertex normals strictly and the triangle's own plane loosely, so that a
  // small dent in a smooth surface need not start a new chart.
  bool Faces(size_t triangle, Vec3 axis) const {
    Vec3 smooth{0};
    for (size_t i = 0; i < 3; ++i) smooth += surface_.normals[Corner(triangle, i)];
    return glm::dot(smooth, axis) > kFlatness * glm::length(smooth) &&
           glm::dot(areas_[triangle], axis) > kTriangleFlatness * glm::length(areas_[triangle]);
  }

  // `members` is both the result and the queue, hence the loop by index while it grows. Triangles
  // are marked when queued, so none enters twice. Each is compared with the seed's axis and not
  // with its neighbor's, or a chart could creep all the way round a limb.
  std::vector<size_t> Grow(size_t seed, Vec3 axis) {
    std::vector<size_t> members{seed};
    taken_[seed] = true;
    for (size_t next = 0; next < members.size(); ++next) {
      for (size_t i = 0; i < 3; ++i) {
        // Neighbors wound the same way run along their shared edge in opposite directions, so the
        // lookup swaps the ends. At an open border it finds nothing.
        const auto across = owners_.find({Corner(members[next], i + 1), Corner(members[next], i)});
        if (across == owners_.end() || taken_[across->second] || !Faces(across->second, axis))
          continue;
        taken_[across->second] = true;
        members.push_back(across->second);
      }
    }
    return members;
  }

  // Charts that meet each get their own copy of the border points, which need different texture
  // coordinates, but keep the original normals, so shading stays continuous across the cut.
  Surface Extract(const std::vector<size_t>& triangles) const {
    Surface patch;
    std::map<uint32_t, uint32_t> renumbered;
    for (const size_t triangle : triangles) {
      for (size_t i = 0; i < 3; ++i) {
        const uint32_t point = Corner(triangle, i);
        const auto [entry, isNew] =
            renumbered.try_emplace(point, static_cast<uint32_t>(patch.points.size()));
        patch.indices.push_back(entry->second);
        if (!isNew) continue;
        patch.points.push_back(surface_.points[point]);
        patch.normals.push_back(surface_.normals[point]);
      }
    }
    return patch;
  }

  // Projects along the axis, turned so that the points fill the smallest rectangle, which starts at
  // the origin.
  static std::vector<Vec2> Flatten(const std::vector<Vec3>& points, Vec3 axis) {
    // Steps of 7.5 degrees over half a turn. Each rectangle is thus also tried on its side, so at
    // least one of the two passes the height test below.
    constexpr int kTurns = 24;
    // Crossing with Y would give almost nothing for an axis close to Y, so X stands in there.
    const Vec3 across =
        glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9F ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    std::vector<Vec2> best;
    float leastArea = 1e12F;
    for (int turn = 0; turn < kTurns; ++turn) {
      const Vec3 u = AngleAxis(180.0F * static_cast<float>(turn) / kTurns, axis) * across;
      const Vec3 v = glm::cross(axis, u);
      std::vector<Vec2> flat;
      Vec2 least{1e6F};
      Vec2 greatest{-1e6F};
      for (const Vec3& point : points) {
        flat.emplace_back(glm::dot(point, u), glm::dot(point, v));
        least = glm::min(least, flat.back());
        greatest = glm::max(greatest, flat.back());
      }
      const Vec2 size = greatest - least;
      // Refuses upright rectangles, because a shelf is as high as its tallest chart: 10 by 3 is
      // accepted, 3 by 10 is not, though the area is the same.
      if (size.y > size.x * 1.2F || size.x * size.y >= leastArea) continue;
      leastArea = size.x * size.y;
      for (Vec2& point : flat) point -= least;
      best = std::move(flat);
    }
    return best;
  }

  // Must stay declared before `taken_`, whose size is read from it.
  Surface surface_;
  std::vector<bool> taken_;
  // Cross products, left at full length: they give both a triangle's facing and, as twice its
  // area, its rank as a seed.
  std::vector<Vec3> areas_;
  std::map<std::pair<uint32_t, uint32_t>, size_t> owners_;
};

// The greatest coordinate is the whole size, since Flatten starts each chart at the origin.
Vec2 Extent(const AtlasChart& chart) {
  Vec2 extent{0};
  for (const Vec2& point : chart.texels) extent = glm::max(extent, point);
  return extent * chart.piece->detail;
}

// Lays the charts, tallest first, on shelves. False if they overflow the texture.
bool Shelve(std::vector<AtlasChart>& charts, float density, int textureSize) {
  IVec2 cursor{0};
  int shelfTop = 0;
  for (AtlasChart& chart : charts) {
    // Rounded up with a margin on both sides: 10.2 by 3 at a density of 4 takes 45 by 16 texels.
    chart.size = IVec2(glm::ceil(Extent(chart) * density)) + 2 * kMargin;
    if (cursor.x + chart.size.x > textureSize) cursor = {0, shelfTop};
    chart.corner = cursor;
    cursor.x += chart.size.x;
    shelfTop = std::max(shelfTop, cursor.y + chart.size.y);
    // The second test catches a chart wider than the texture, which a new shelf cannot help.
    if (shelfTop > textureSize || cursor.x > textureSize) return false;
  }
  return true;
}

}  // namespace

std::vector<AtlasChart> Unwrap(const Figure& figure) {
  std::vector<AtlasChart> charts;
  for (const Piece& piece : figure.pieces) ChartCutter(MeshPiece(piece)).CutInto(charts, piece);
  std::ranges::stable_sort(charts, std::greater{},
                           [](const AtlasChart& chart) { return Extent(chart).y; });

  // Lowering the density scales all charts alike, so the sorting above holds for each attempt.
  // Margins do not shrink with it, so a figure with very many charts may never fit; the loop gives
  // up after some 320 attempts.
  float density = 64;
  while (!Shelve(charts, density, figure.textureSize)) {
    density *= 0.98F;
    if (density < 0.1F) throw std::runtime_error("the figure has too many charts for its texture");
  }
  for (AtlasChart& chart : charts) {
    // A piece with a detail of 1.8 gets 18 texels per centimeter where the common density is 10.
    chart.texelsPerCentimeter = density * chart.piece->detail;
    for (Vec2& texel : chart.texels)
      texel = texel * chart.texelsPerCentimeter + Vec2(chart.corner + kMargin);
  }
  return charts;
}

}  // namespace Quorvale::Bake
