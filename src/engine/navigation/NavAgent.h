// Walks its object to a destination over the scene's navigation mesh. Agents take their step
// before the components update, and do not avoid each other.
#pragma once

#include <optional>
#include <string_view>

#include "engine/navigation/NavCorridor.h"
#include "engine/scene/Component.h"

namespace Quorvale {

class NavAgent : public Component {
 public:
  static void Describe(Description<NavAgent>& type);

  void Awake() override;
  void OnDisable() override;

  // Plans at once. A point off the mesh or out of reach leads as near to it as one can get.
  // False if the agent is switched off or there is no mesh.
  bool SetDestination(const Vec3& point);
  // As it was asked for; the agent's own position while it has none.
  Vec3 Destination() const { return destination_.value_or(NextPosition()); }
  bool HasPath() const { return destination_.has_value(); }
  void ResetPath();

  float RemainingDistance() const { return corridor_ ? corridor_->RemainingDistance() : 0; }
  bool Arrived() const { return RemainingDistance() <= stoppingDistance; }
  Vec3 SteeringTarget() const { return corridor_ ? corridor_->NextCorner() : NextPosition(); }
  const Vec3& Velocity() const { return velocity_; }

  // Where the agent stands on the mesh, which the object follows only with updatePosition.
  Vec3 NextPosition() const { return corridor_ ? corridor_->Position() : Object().Position(); }
  // Moves it to a nearby point as far as the mesh allows, keeping its route.
  void SetNextPosition(const Vec3& point);
  // Puts the agent and its object on the mesh near a point, and forgets the route.
  bool Warp(const Vec3& point);
  bool IsOnNavMesh() { return Settle(); }

  // From the next destination on, routes keep to the one area of that name.
  void KeepToArea(std::string_view name);

  float speed = 3.5F;
  float acceleration = 8;
  float angularSpeed = 120;
  float stoppingDistance = 0;
  float radius = 0.35F;
  AreaMask areaMask = kAllAreas;
  bool isStopped = false;
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  friend class Navigation;

  bool Settle();
  void Advance(float seconds);
  float WantedSpeed() const;

  std::optional<NavCorridor> corridor_;
  std::optional<Vec3> destination_;
  Vec3 velocity_;
  float pace_ = 0;
};

}  // namespace Quorvale
