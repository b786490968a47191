/*
 * Holds the Detour mesh with its query and builds the shared searches on them. Footing calls
 * Nearest with wider and wider boxes. Route uses Footing for the goal, chooses a filter by where
 * the start lies, and returns polygons with the point where they end. The mesh reads the tile's
 * bytes in place, so tile_ must live as long as mesh_ and stay unchanged.
 */
#include "engine/navigation/detail/MeshQuery.h"

#include "engine/base/Data.h"

namespace Quorvale {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kTrespassCost = 8;

// Tried in turn. The first two are too flat to reach the floor above or below.
constexpr std::array kFootingReaches{Vec3(1, 1.7F, 1), Vec3(5, 1.7F, 5), Vec3(30)};

dtQueryFilter Within(AreaMask mask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(mask);
  return filter;
}

// Opens all areas but makes ground outside the mask 8 times as dear. Each class is a set of area
// bits: for mask 2, class 5 has no bit in common and costs more, while class 6 shares one and
// keeps the usual cost.
dtQueryFilter Preferring(AreaMask mask) {
  dtQueryFilter filter = Within(kAllAreas);
  for (int areas = 1; areas <= kAllAreas; ++areas) {
    if ((areas & mask) == 0) filter.setAreaCost(areas, kTrespassCost);
  }
  return filter;
}

}  // namespace

MeshQuery::MeshQuery(std::vector<unsigned char> tile)
    : tile_(std::move(tile)), anyArea_(Within(kAllAreas)) {
  // The size is checked first because init reads the header straight from these bytes.
  if (tile_.size() < sizeof(dtMeshHeader) ||
      dtStatusFailed(mesh_.init(tile_.data(), static_cast<int>(tile_.size()), 0)) ||
      dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
    throw ContentError("the navigation mesh is damaged");
  }
}

std::optional<MeshPoint> MeshQuery::Nearest(const Vec3& point, const Vec3& reach, AreaMask mask) {
  const dtQueryFilter filter = Within(mask);
  MeshPoint found;
  query_.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
  // Detour leaves the polygon at 0 if the box holds none.
  if (found.polygon == 0) return std::nullopt;
  return found;
}

std::optional<MeshPoint> MeshQuery::Footing(const Vec3& point, AreaMask mask) {
  for (const Vec3& reach : kFootingReaches) {
    // The first hit wins, so a wide box cannot override a nearer one. A point 3 units beside the
    // mesh is missed by the first box and found by the second.
    if (auto found = Nearest(point, reach, mask)) return found;
  }
  return std::nullopt;
}

std::optional<MeshRoute> MeshQuery::Route(const MeshPoint& start, const Vec3& goal, AreaMask mask) {
  const std::optional<MeshPoint> end = Footing(goal, mask);
  if (!end) return std::nullopt;

  AreaMask startAreas = 0;
  mesh_.getPolyFlags(start.polygon, &startAreas);
  // A start outside the mask may have no neighbour within it, so a strict filter could leave no
  // way out.
  const dtQueryFilter filter = (startAreas & mask) != 0 ? Within(mask) : Preferring(mask);

  MeshRoute route{.end = end->position};
  query_.findPath(start.polygon, end->polygon, &start.position.x, &end->position.x, &filter,
                  route.polygons.data(), &route.count, kMaxRoutePolygons);
  if (route.count == 0) return std::nullopt;

  const dtPolyRef last = route.polygons[route.count - 1];
  route.complete = last == end->polygon;
  // A partial route ends in another polygon than the goal's, so its end is moved to the nearest
  // point there.
  if (!route.complete) query_.closestPointOnPoly(last, &end->position.x, &route.end.x, nullptr);
  return route;
}

}  // namespace Quorvale
