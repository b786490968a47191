#include "engine/navigation/NavCorridor.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/MeshQuery.h"

namespace Quorvale {
namespace {

constexpr int kMaxCorners = 64;

}  // namespace

NavCorridor::NavCorridor(std::shared_ptr<const NavMesh> mesh)
    : mesh_(std::move(mesh)),
      query_(*mesh_->query_),
      corridor_(std::make_unique<dtPathCorridor>()) {
  // Room to spare, for the polygons that a walker adds by straying from the route.
  corridor_->init(2 * kMaxRoutePolygons);
}

NavCorridor::~NavCorridor() = default;

bool NavCorridor::Place(const Vec3& point) {
  const std::optional<MeshPoint> footing = query_.Footing(point, kAllAreas);
  if (!footing) return false;
  corridor_->reset(footing->polygon, &footing->position.x);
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
  MeasureRoute();
}

Vec3 NavCorridor::Position() const {
  const float* position = corridor_->getPos();
  return {position[0], position[1], position[2]};
}

void NavCorridor::MeasureRoute() {
  std::array<Vec3, kMaxCorners> corners;
  std::array<unsigned char, kMaxCorners> flags{};
  std::array<dtPolyRef, kMaxCorners> polygons{};
  const int count = corridor_->findCorners(&corners.front().x, flags.data(), polygons.data(),
                                           kMaxCorners, &query_.Detour(), &query_.AnyArea());
  Vec3 previous = Position();
  nextCorner_ = count > 0 ? corners.front() : previous;
  remainingDistance_ = 0;
  for (int i = 0; i < count; ++i) {
    remainingDistance_ += Distance(previous, corners[i]);
    previous = corners[i];
  }
}

}  // namespace Quorvale
