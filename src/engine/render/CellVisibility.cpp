/*
 * Finds visible cells by flooding outwards from the eye's own cell, where each portal passes on
 * only the part of the screen that shows through it. Find runs the flood through Enter and
 * Through, then keeps a narrowed frustum for each cell reached. Sees answers from that result, so
 * Find must come first in a frame, and SetDoors before Find if doors have moved.
 */
#include "engine/render/CellVisibility.h"

namespace Quorvale {
namespace {

constexpr float kWallThickness = 0.35F;  // What may lie between two cells and belong to neither.
constexpr float kDoorSlack = 0.16F;  // How far a shut leaf and its handle stand out of a portal.
// The share of a portal's area that leaves must cover to shut it.
constexpr float kShutCover = 0.85F;

// For a thin door leaf this is the area of its front, whichever way it faces.
float LargestFace(const Bounds& box) {
  const Vec3 size = box.Size();
  return std::max({size.x * size.y, size.y * size.z, size.z * size.x});
}

Bounds Grown(const Bounds& bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}

}  // namespace

float DistanceTo(const Bounds& bounds, const Vec3& point) {
  return Distance(glm::clamp(point, bounds.min, bounds.max), point);
}

void CellVisibility::SetDoors(const LevelData& level, std::span<const Bounds> leaves) {
  shut_.clear();
  for (const LevelPortal& portal : level.portals) {
    const Bounds frame = Grown(portal.Box(), kDoorSlack);
    float covered = 0;
    for (const Bounds& leaf : leaves) {
      if (frame.Contains(leaf.min) && frame.Contains(leaf.max)) covered += LargestFace(leaf);
    }
    shut_.push_back(covered > kShutCover * LargestFace(portal.Box()));
  }
}

void CellVisibility::Find(const LevelData* level, const Vec3& eye, const Mat4& viewProjection) {
  level_ = level;
  eye_ = eye;
  viewProjection_ = viewProjection;
  frustum_ = Frustum(viewProjection);
  seen_.clear();
  if (level == nullptr) return;

  const int count = static_cast<int>(level->cells.size());
  // Portals that SetDoors was not told of count as open. Entries go by portal index, so a new
  // level needs its own SetDoors.
  shut_.resize(level->portals.size());
  rects_.assign(count, std::nullopt);
  float nearest = kInfinity;
  for (const LevelCell& cell : level->cells)
    nearest = std::min(nearest, DistanceTo(cell.bounds, eye));
  // An eye within a wall's thickness starts from the nearest cell, or several if they tie. Farther
  // out, every cell starts with the whole screen.
  for (int cell = 0; cell < count; ++cell) {
    if (nearest > kWallThickness || DistanceTo(level->cells[cell].bounds, eye) == nearest)
      Enter(cell, {});
  }

  // Only now are the rectangles final, as a later path may widen an earlier one.
  for (int cell = 0; cell < count; ++cell) {
    if (!rects_[cell]) continue;
    seen_.push_back(
        {cell, DistanceTo(level->cells[cell].bounds, eye), Frustum(viewProjection, *rects_[cell])});
  }
  std::ranges::sort(seen_, {}, &Seen::distance);
}

bool CellVisibility::Sees(const Bounds& bounds) const {
  if (!frustum_.Touches(bounds)) return false;
  if (level_ == nullptr) return true;
  const Bounds reach = Grown(bounds, kDoorSlack);
  const auto holds = [&](const LevelCell& cell) { return cell.bounds.Overlaps(reach); };
  for (const Seen& seen : seen_) {
    if (holds(level_->cells[seen.cell]) && seen.frustum.Touches(bounds)) return true;
  }
  // Something outside every cell, such as a lift in its shaft, can only be told by its distance.
  return std::ranges::none_of(level_->cells, holds);
}

// A cell's rectangle only ever grows, to the box around all the ways into it. Stopping when it
// does not grow is what ends the recursion where cells form a ring.
void CellVisibility::Enter(int cell, const ScreenRect& rect) {
  std::optional<ScreenRect>& known = rects_[cell];
  const ScreenRect joined =
      known ? ScreenRect{glm::min(known->min, rect.min), glm::max(known->max, rect.max)} : rect;
  if (known && joined.min == known->min && joined.max == known->max) return;
  known = joined;

  for (std::size_t i = 0; i < level_->portals.size(); ++i) {
    const LevelPortal& portal = level_->portals[i];
    if (portal.cells[0] != cell && portal.cells[1] != cell) continue;
    // The sum less this cell leaves the other: from 3, a portal of 3 and 7 gives 3 + 7 - 3 = 7.
    const int beyond = portal.cells[0] + portal.cells[1] - cell;
    // Tested before shut_, so a portal this near lets the view through even when its door is shut.
    if (DistanceTo(portal.Box(), eye_) < kWallThickness) {
      Enter(beyond, joined);  // Too close to project.
    } else if (const auto narrowed = shut_[i] ? std::nullopt : Through(portal, cell, joined)) {
      Enter(beyond, *narrowed);
    }
  }
}

std::optional<ScreenRect> CellVisibility::Through(const LevelPortal& portal, int fromCell,
                                                  const ScreenRect& rect) const {
  const auto& corners = portal.corners;
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const Vec3 inside = level_->cells[fromCell].bounds.Center();
  // The eye must be on the same side of the portal as the cell being left, or the view would turn
  // back on itself. Multiplying the two signs makes the winding of the corners irrelevant.
  if (glm::dot(normal, eye_ - corners[0]) * glm::dot(normal, inside - corners[0]) < 0) {
    return std::nullopt;
  }

  // The outline's extent on the screen, after cutting off what is behind the eye.
  constexpr float kInFront = 0.01F;
  ScreenRect extent{Vec2(kInfinity), Vec2(-kInfinity)};
  const auto add = [&](const Vec4& point) {
    extent = {glm::min(extent.min, Vec2(point) / point.w),
              glm::max(extent.max, Vec2(point) / point.w)};
  };
  Vec4 from = viewProjection_ * Vec4(corners.back(), 1);
  for (const Vec3& corner : corners) {
    const Vec4 to = viewProjection_ * Vec4(corner, 1);
    if (to.w > kInFront) add(to);
    // An edge that passes behind the eye is cut where w is kInFront: from -0.99 to 1.01 that is
    // halfway.
    if ((to.w > kInFront) != (from.w > kInFront)) {
      add(glm::mix(from, to, (kInFront - from.w) / (to.w - from.w)));
    }
    from = to;
  }
  extent = {glm::max(extent.min, rect.min), glm::min(extent.max, rect.max)};
  // An outline wholly behind the eye adds no point, so its extent is still inside out and ends
  // here too.
  if (extent.min.x >= extent.max.x || extent.min.y >= extent.max.y) return std::nullopt;
  return extent;
}

}  // namespace Quorvale
