// The Detour objects behind a NavMesh, with the searches that paths and agents share.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshData.h"

namespace Quorvale {

inline constexpr int kMaxRoutePolygons = 512;

struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position;
};

struct MeshRoute {
  std::array<dtPolyRef, kMaxRoutePolygons> polygons{};
  int count = 0;
  Vec3 end;
  bool complete = false;
};

class MeshQuery {
 public:
  explicit MeshQuery(std::vector<unsigned char> tile);

  std::optional<MeshPoint> Nearest(const Vec3& point, const Vec3& reach, AreaMask mask);

  // Where someone at that point belongs: on his own floor if at all possible.
  std::optional<MeshPoint> Footing(const Vec3& point, AreaMask mask);

  // Keeps to the mask; from a start outside it, leads back into it by the shortest way.
  std::optional<MeshRoute> Route(const MeshPoint& start, const Vec3& goal, AreaMask mask);

  dtNavMeshQuery& Detour() { return query_; }
  const dtQueryFilter& AnyArea() const { return anyArea_; }

 private:
  std::vector<unsigned char> tile_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter anyArea_;
};

}  // namespace Quorvale
