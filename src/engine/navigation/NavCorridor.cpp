/*
 * Wraps Detour's path corridor for one walker. Place has to succeed first, since Plan and the
 * moves start from the polygon he stands on. Plan then lays out the route, and Walk follows it in
 * Slide steps. After each change MeasureRoute renews the next corner and the distance left, which
 * Walk reads on its next leg.
 */
#include "engine/navigation/NavCorridor.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/MeshQuery.h"

namespace Quorvale {
namespace {

// A route with more corners is measured only up to the last one that fits.
constexpr int kMaxCorners = 64;
// Also ends the loop in Walk at the goal, where a leg has no length and uses up no distance.
constexpr int kMaxLegsInStep = 4;

}  // namespace

// The query belongs to the mesh, so holding mesh_ keeps the reference valid. It has to be set
// before query_ reads it.
NavCorridor::NavCorridor(std::shared_ptr<const NavMesh> mesh)
    : mesh_(std::move(mesh)),
      query_(*mesh_->query_),
      corridor_(std::make_unique<dtPathCorridor>()) {
  // Room to spare, for the polygons that a walker adds by straying from the route.
  corridor_->init(2 * kMaxRoutePolygons);
}

// Defined here because the header only declares dtPathCorridor, which unique_ptr must see whole to
// delete.
NavCorridor::~NavCorridor() = default;

bool NavCorridor::Place(const Vec3& point) {
  // Every area will do, so a walker outside his own areas still has a place to start from.
  const std::optional<MeshPoint> footing = query_.Footing(point, kAllAreas);
  if (!footing) return false;
  corridor_->reset(footing->polygon, &footing->position.x);
  position_ = footing->position;
  MeasureRoute();
  return true;
}

bool NavCorridor::Plan(const Vec3& goal, AreaMask mask) {
  const auto route = query_.Route({corridor_->getFirstPoly(), Position()}, goal, mask);
  if (!route) return false;
  corridor_->setCorridor(&route->end.x, route->polygons.data(), route->count);
  MeasureRoute();
  return true;
}

void NavCorridor::Slide(const Vec3& point) {
  corridor_->movePosition(&point.x, &query_.Detour(), &query_.AnyArea());
  // The corridor's own height goes stale on a polygon's edge, such as along a banister.
  query_.Detour().closestPointOnPoly(corridor_->getFirstPoly(), corridor_->getPos(), &position_.x,
                                     nullptr);
  MeasureRoute();
}

void NavCorridor::Walk(float distance) {
  for (int leg = 0; leg < kMaxLegsInStep && distance > 0; ++leg) {
    const Vec3 way = Flattened(nextCorner_ - position_);
    // With 3 to go and the corner 2 away, the first leg covers 2 and the next spends the remaining
    // 1 towards the new corner.
    Slide(position_ + MoveTowards(Vec3(), way, distance));
    distance -= glm::length(way);
  }
}

void NavCorridor::MeasureRoute() {
  std::array<Vec3, kMaxCorners> corners;
  std::array<unsigned char, kMaxCorners> flags{};
  std::array<dtPolyRef, kMaxCorners> polygons{};
  const int count = corridor_->findCorners(&corners.front().x, flags.data(), polygons.data(),
                                           kMaxCorners, &query_.Detour(), &query_.AnyArea());
  Vec3 previous = Position();
  // Without corners the next one is the walker's own position, which gives no direction to steer.
  nextCorner_ = count > 0 ? corners.front() : previous;
  remainingDistance_ = 0;
  for (int i = 0; i < count; ++i) {
    remainingDistance_ += Distance(previous, corners[i]);
    previous = corners[i];
  }
}

}  // namespace Quorvale
