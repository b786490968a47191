// An upright capsule that walks: it slides along walls, climbs steps and slopes and keeps to the
// ground on the way down. It has no gravity of its own. Placing its object or a parent teleports
// it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Query.h"

namespace Quorvale {

class CharacterController : public Collider {
 public:
  static void Describe(Description<CharacterController>& type);

  void OnDisable() override;

  // Moves as much of the way as it can; does nothing while disabled.
  void Move(const Vec3& motion);
  // Both describe the last move.
  Vec3 Velocity() const { return velocity_; }
  bool IsGrounded() const { return grounded_; }

  float Height() const { return height_; }
  // The capsule grows about its centre, so one that stands on the ground lifts its object.
  void SetHeight(float height);

  // With what stood in the way of a move, and that move's direction along the ground.
  Event<const RaycastHit&, const Vec3&> OnHit;
  float radius = 0.5F;
  float stepOffset = 0.3F;
  float slopeLimit = 45;

 protected:
  ColliderShape Shape(const Vec3& scale) const override;

 private:
  float height_ = 2;
  Vec3 velocity_;
  bool grounded_ = false;
};

}  // namespace Quorvale
