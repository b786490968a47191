// Finds the cells of a level that can be seen from a point, by narrowing the view at each portal.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/LevelData.h"

namespace Quorvale {

class CellVisibility {
 public:
  struct Seen {
    int cell = 0;
    float distance = 0;
    Frustum frustum;
  };

  // An eye that is in no cell sees them all. With no level, there is only the frustum.
  void Find(const LevelData* level, const Vec3& eye, const Mat4& viewProjection);

  // Opaque doors, which hide what is behind any portal that they fill. They hold until replaced.
  void SetDoors(const LevelData& level, std::span<const Bounds> leaves);

  std::span<const Seen> Cells() const { return seen_; }  // Nearest first.
  bool Sees(const Bounds& bounds) const;

 private:
  void Enter(int cell, const ScreenRect& rect);
  std::optional<ScreenRect> Through(const LevelPortal& portal, int fromCell,
                                    const ScreenRect& rect) const;

  const LevelData* level_ = nullptr;
  Vec3 eye_;
  Mat4 viewProjection_;
  Frustum frustum_;
  std::vector<bool> shut_;
  std::vector<std::optional<ScreenRect>> rects_;
  std::vector<Seen> seen_;
};

float DistanceTo(const Bounds& bounds, const Vec3& point);

}  // namespace Quorvale
