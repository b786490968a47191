/*
 * Keeps one Bullet rigid body matched to a collider's form, pose and mass. `offset_` holds where
 * the form sits relative to the object: `SetPose` applies it and `ObjectTransform` takes it off
 * again, so callers deal only in object poses. The body joins the world without mass in the
 * constructor, leaves it in the destructor, and is briefly taken out whenever `SetMass` changes
 * something.
 */
#include "engine/physics/detail/Body.h"

#include <algorithm>

#include "engine/physics/detail/Convert.h"

namespace Quorvale {
namespace {

// Bullet rounds a box's edges by its margin; the stock 4 cm is more than half a door's thickness.
constexpr float kBoxMargin = 0.004F;
constexpr float kFriction = 0.7F;
// Damping is the share of speed lost in a second: 0.05 leaves 95% of the motion, and 0.3 leaves
// 70% of the spin.
constexpr float kLinearDamping = 0.05F;
constexpr float kAngularDamping = 0.3F;
// A body that moves this far in one step is swept, or it could pass through a floor.
constexpr float kSweptMotion = 0.05F;
constexpr float kSweptRadius = 0.02F;

}  // namespace

Body::Body(btDiscreteDynamicsWorld& world, Collider& owner, const ColliderShape& shape)
    : world_(world), owner_(owner), native_(0, nullptr, nullptr) {
  // The form comes first, because Bullet does not add a rigid body without a shape to the world.
  Reshape(shape);
  // `Body::Of` finds its way back through this pointer, so it must be set before a query can meet
  // the body.
  native_.setUserPointer(this);
  native_.setFriction(kFriction);
  native_.setDamping(kLinearDamping, kAngularDamping);
  native_.setCcdMotionThreshold(kSweptMotion);
  native_.setCcdSweptSphereRadius(kSweptRadius);
  // Otherwise `addRigidBody` would overwrite the gravity chosen in `SetMass` with the world's own.
  native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  world_.addRigidBody(&native_);
}

Body::~Body() { world_.removeRigidBody(&native_); }

void Body::Reshape(const ColliderShape& shape) {
  offset_ = btTransform(ToBullet(shape.turn), ToBullet(shape.offset));
  native_.setCollisionShape(
      std::visit([this](const auto& form) { return Build(form); }, shape.form));
}

btCollisionShape* Body::Build(const ColliderShape::Box& box) {
  auto& shape = shape_.emplace<btBoxShape>(ToBullet(box.size * 0.5F));
  // The smaller margin wins, so one that Bullet has already reduced for a thin box is not raised
  // again.
  shape.setMargin(std::min(shape.getMargin(), kBoxMargin));
  return &shape;
}

btCollisionShape* Body::Build(const ColliderShape::Sphere& sphere) {
  return &shape_.emplace<btSphereShape>(sphere.radius);
}

btCollisionShape* Body::Build(const ColliderShape::Capsule& capsule) {
  // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 give 1. A
  // height below twice the radius gives 0, which is a sphere.
  return &shape_.emplace<btCapsuleShape>(capsule.radius,
                                         std::max(capsule.height - 2 * capsule.radius, 0.0F));
}

btCollisionShape* Body::Build(const ColliderShape::Triangles& triangles) {
  // The old shape may still point to the old triangles, so it goes before they are replaced. The
  // new shape keeps a raw pointer to `triangles_`, which must outlive it.
  shape_.emplace<std::monostate>();
  triangles_ = std::make_unique<btTriangleMesh>();
  const auto& corners = triangles.corners;
  // One or two corners left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    triangles_->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]),
                            ToBullet(corners[i + 2]));
  }
  return &shape_.emplace<btBvhTriangleMeshShape>(triangles_.get(), true);
}

void Body::SetPose(Vec3 position, Quat rotation) {
  native_.setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(position)) * offset_);
  // The world does not refresh the bounds of resting bodies by itself. Without this, queries would
  // look for a moved body in its old place.
  world_.updateSingleAabb(&native_);
  native_.activate();
}

btTransform Body::ObjectTransform() const {
  return native_.getWorldTransform() * offset_.inverse();
}

Vec3 Body::Position() const { return FromBullet(ObjectTransform().getOrigin()); }

Quat Body::Rotation() const { return FromBullet(ObjectTransform().getRotation()); }

void Body::SetMass(float mass, bool useGravity) {
  // This is reached before each step and on each push, so unchanged settings must not cost a trip
  // out of the world and back.
  if (mass == mass_ && useGravity == useGravity_) return;
  mass_ = mass;
  useGravity_ = useGravity;

  // The world sorts bodies into moving and fixed ones as they enter it.
  world_.removeRigidBody(&native_);
  btVector3 inertia(0, 0, 0);
  // An immovable body keeps an inertia of zero, which Bullet takes to mean that it cannot be
  // turned.
  if (IsDynamic()) native_.getCollisionShape()->calculateLocalInertia(mass, inertia);
  native_.setMassProps(mass, inertia);
  native_.updateInertiaTensor();
  native_.setGravity(useGravity ? world_.getGravity() : btVector3(0, 0, 0));
  if (!IsDynamic()) {
    // Speed left over from falling would otherwise return when the body is given a mass again.
    native_.setLinearVelocity({0, 0, 0});
    native_.setAngularVelocity({0, 0, 0});
  }
  world_.addRigidBody(&native_);
  if (IsDynamic()) native_.activate(true);
}

void Body::SetTrigger(bool isTrigger) {
  // Only this one flag is changed. With it set, Bullet still detects contacts but does not push
  // the bodies apart.
  const int flags = native_.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  native_.setCollisionFlags(isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
}

}  // namespace Quorvale
