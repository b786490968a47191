/*
 * Moves a capsule by handing the wished motion to a CapsuleMover in a fixed order: out of
 * overlaps, up, along the ground, then down. The outcome goes back to the object, and grounded_
 * carries over to the next Move, where it tells the walk and the fall whether the capsule stood on
 * the ground.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/CapsuleMover.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(CharacterController);

void CharacterController::Describe(Description<CharacterController>& type) {
  Collider::Describe(type);
  type.Field("radius", &CharacterController::radius);
  type.Field("stepOffset", &CharacterController::stepOffset);
  type.Field("slopeLimit", &CharacterController::slopeLimit);
  type.Property("height", &CharacterController::SetHeight);
}

void CharacterController::OnDisable() {
  Collider::OnDisable();
  velocity_ = {};
  grounded_ = false;
}

void CharacterController::Move(const Vec3& motion) {
  if (!Running()) return;
  const Vec3 start = Object().Position() + center;
  CapsuleMover mover(Service<Physics>().Synced(),
                     {.query = {LayerMask::All()}, .except = &Object()},
                     {radius, height_, stepOffset, slopeLimit}, start);
  mover.LeaveOverlaps();
  // Velocity counts from here, so being pushed out of an overlap does not show up as speed.
  const Vec3 freed = mover.Center();

  const bool rising = motion.y > 0;
  if (rising) mover.Rise(motion.y);
  mover.Walk(Flattened(motion), grounded_ && !rising);
  // Runs for level motion too, with a fall of 0.
  if (!rising) mover.Fall(-motion.y, grounded_);

  grounded_ = mover.IsGrounded();
  velocity_ = Time::Delta() > 0 ? (mover.Center() - freed) / Time::Delta() : Vec3();
  if (mover.Center() != start) Object().SetPosition(mover.Center() - center);
  // Raised last, so listeners find the new position, velocity and ground state.
  if (mover.Obstacle()) OnHit.Raise(mover.Obstacle()->ToHit(), Normalized(Flattened(motion)));
}

void CharacterController::SetHeight(float height) {
  // Keeps the feet in place: going from height 2 to 1 lowers the object by 0.5. This needs the old
  // height_, so it comes before the assignment.
  if (grounded_) Object().SetPosition(Object().Position() + kUp * (height - height_) / 2.0F);
  height_ = height;
  Reshape();
}

ColliderShape CharacterController::Shape(const Vec3& /*scale*/) const {
  return {ColliderShape::Capsule{radius, height_}};
}

}  // namespace Quorvale
