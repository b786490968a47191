/*
 * Ties a physics body to its object for as long as the collider is enabled. The derived class
 * gives the shape, and PlacedShape adds the scaled offset. MoveBody takes the object's pose to the
 * body and LeadObject takes the body's pose to the object; both then note the object's transform
 * version.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Description.h"

namespace Quorvale {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(Description<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("center", &Collider::center);
}

void Collider::OnEnable() {
  Physics& physics = Service<Physics>();
  body_ = std::make_unique<Body>(physics.world_->Native(), *this, PlacedShape());
  MoveBody();
  visitsTriggers_ = Object().GetInParents<Rigidbody>() != nullptr ||
                    Object().GetInParents<CharacterController>() != nullptr;
  physics.colliders_.push_back(this);
}

void Collider::OnDisable() {
  std::erase(Service<Physics>().colliders_, this);
  body_.reset();
}

void Collider::Reshape() {
  // There is no body while disabled; OnEnable will build one from the values of that time.
  if (!body_) return;
  body_->Reshape(PlacedShape());
  MoveBody();
}

ColliderShape Collider::PlacedShape() {
  builtScale_ = Object().Scale();
  ColliderShape shape = Shape(builtScale_);
  // A center 1 up at scale 2 lies 2 up from the object.
  shape.offset = center * builtScale_;
  return shape;
}

void Collider::MoveBody() {
  // Changing parents leaves rounding errors in a scale, which are not worth a new shape.
  constexpr float kScaleTolerance = 1e-3F;
  // Going from scale 1 to 1.0005 keeps the shape, going to 1.1 rebuilds it.
  if (Distance(Object().Scale(), builtScale_) > kScaleTolerance) body_->Reshape(PlacedShape());
  body_->SetPose(Object().Position(), Object().Rotation());
  followedVersion_ = Object().TransformVersion();
}

void Collider::LeadObject() {
  if (!body_->IsAwake()) return;
  Object().SetPose(body_->Position(), body_->Rotation());
  // Read after SetPose, so that it covers the change just made.
  followedVersion_ = Object().TransformVersion();
}

}  // namespace Quorvale
