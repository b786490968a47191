// One walker's place on a navigation mesh and the strip of polygons that leads to his goal. The
// strip follows him however he is moved, so it needs planning only when the goal changes.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshData.h"

class dtPathCorridor;

namespace Quorvale {

class MeshQuery;
class NavMesh;

class NavCorridor {
 public:
  explicit NavCorridor(std::shared_ptr<const NavMesh> mesh);
  ~NavCorridor();

  // Puts the walker on the mesh near a point, with no goal. False if there is no mesh near it.
  bool Place(const Vec3& point);
  // False, leaving the old route, if there is nowhere to go.
  bool Plan(const Vec3& goal, AreaMask mask);
  // Moves him towards a nearby point, sliding along whatever is in the way.
  void Slide(const Vec3& point);
  // Moves him along the route, round any corners that the step reaches.
  void Walk(float distance);

  Vec3 Position() const { return position_; }
  Vec3 NextCorner() const { return nextCorner_; }
  float RemainingDistance() const { return remainingDistance_; }

 private:
  void MeasureRoute();

  std::shared_ptr<const NavMesh> mesh_;
  MeshQuery& query_;
  std::unique_ptr<dtPathCorridor> corridor_;
  Vec3 position_;
  Vec3 nextCorner_;
  float remainingDistance_ = 0;
};

}  // namespace Quorvale
