/*
 * Answers single questions about a baked mesh, using the MeshQuery that it also lends to
 * corridors. A path is found in three steps: Footing brings the start onto the mesh, Route finds
 * the polygons to the goal, and Detour pulls a straight line through them to get the corners.
 */
#include "engine/navigation/NavMesh.h"

#include <fmt/core.h>

#include "engine/assets/Archive.h"
#include "engine/base/Data.h"
#include "engine/navigation/detail/MeshQuery.h"

namespace Quorvale {

float NavPath::Length() const {
  float length = 0;
  // Starting at 1 gives a path of no corners, or of one, the length 0.
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

NavMesh::NavMesh(NavMeshData data)
    : areas_(std::move(data.areas)), query_(std::make_unique<MeshQuery>(std::move(data.tile))) {}

// MeshQuery is only declared in the header, so it can be deleted only from here.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Load(const std::string& name) {
  return std::make_shared<NavMesh>(
      LoadArchive<NavMeshData>(ContentPath("navigation/" + name + ".navmesh")));
}

AreaMask NavMesh::Area(std::string_view name) const {
  const auto found = std::ranges::find(areas_, name);
  if (found == areas_.end()) throw ContentError(fmt::format("no navigation area '{}'", name));
  // The place in the list is the bit: the third name gives 1 << 2, which is 4.
  return static_cast<AreaMask>(1 << (found - areas_.begin()));
}

std::optional<Vec3> NavMesh::Sample(const Vec3& point, float maxDistance, AreaMask mask) const {
  const std::optional<MeshPoint> found = query_->Nearest(point, Vec3(maxDistance), mask);
  // The search covers a box, whose corners lie beyond maxDistance. With a distance of 1, a point
  // off by 1 on all three axes is 1.73 away and is refused.
  if (!found || Distance(found->position, point) > maxDistance) return std::nullopt;
  return found->position;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to, AreaMask mask) const {
  const std::optional<MeshPoint> start = query_->Footing(from, kAllAreas);
  const std::optional<MeshRoute> route = start ? query_->Route(*start, to, mask) : std::nullopt;
  if (!route) return {};

  // Room for both ends and a corner for each polygon; the resize below cuts it to what Detour
  // wrote.
  NavPath path{.corners = std::vector<Vec3>(route->count + 2), .complete = route->complete};
  int count = 0;
  query_->Detour().findStraightPath(&start->position.x, &route->end.x, route->polygons.data(),
                                    route->count, &path.corners.front().x, nullptr, nullptr, &count,
                                    static_cast<int>(path.corners.size()));
  path.corners.resize(count);
  return path;
}

}  // namespace Quorvale
