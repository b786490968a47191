/*
 * Passes a Rigidbody's settings and pushes to the Bullet body of the collider on the same object.
 * Pushes, velocity reads and the preparation of a step all go through `MovingBody`, which brings
 * the body to its object, applies mass and gravity, and returns null unless the body is free to
 * move. Changed fields therefore take effect at the next such call.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Convert.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

// Radians a second. Anything that spins faster drills its corners through the floor.
constexpr float kMaxSpin = 7;

}  // namespace

QUORVALE_COMPONENT(Rigidbody);

void Rigidbody::Describe(Description<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass);
  type.Field("isKinematic", &Rigidbody::isKinematic);
  type.Field("useGravity", &Rigidbody::useGravity);
}

void Rigidbody::OnEnable() {
  // Without a collider this stays empty, `MovingBody` returns null and pushes do nothing.
  collider_ = Object().Get<Collider>();
  Service<Physics>().rigidbodies_.push_back(this);
}

void Rigidbody::OnDisable() {
  std::erase(Service<Physics>().rigidbodies_, this);
  // Called for its effect: once `Running()` is false it sets the mass to 0, which ends the
  // simulation of the body.
  MovingBody();
}

void Rigidbody::AddImpulse(const Vec3& impulse) {
  if (Body* body = MovingBody()) {
    // An impulse alone does not wake a sleeping body in Bullet.
    body->Native().activate();
    body->Native().applyCentralImpulse(ToBullet(impulse));
  }
}

void Rigidbody::AddTorqueImpulse(const Vec3& impulse) {
  if (Body* body = MovingBody()) {
    btRigidBody& native = body->Native();
    native.activate();
    native.applyTorqueImpulse(ToBullet(impulse));
    const Vec3 spin = FromBullet(native.getAngularVelocity());
    // Going from zero towards the spin by at most `kMaxSpin` caps its speed and keeps its axis:
    // (0, 10, 0) becomes (0, 7, 0), while (0, 5, 0) is unchanged.
    native.setAngularVelocity(ToBullet(MoveTowards(Vec3(), spin, kMaxSpin)));
  }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& origin, float radius) {
  const Vec3 away = Object().Position() - origin;
  // At 1 m from the origin with a radius of 4, the share is 1 - 0.25 = 0.75. Multiplying by the
  // step's length below turns the force into an impulse.
  const float share = 1 - InverseLerp(0, radius, glm::length(away));
  AddImpulse(Normalized(away) * force * share * Time::kFixedStep);
}

Vec3 Rigidbody::Velocity() {
  Body* body = MovingBody();
  return body != nullptr ? FromBullet(body->Native().getLinearVelocity()) : Vec3();
}

Body* Rigidbody::MovingBody() {
  if (!collider_ || !collider_->body_) return nullptr;
  collider_->FollowObject();
  Body& body = *collider_->body_;
  body.SetMass(Running() && !isKinematic ? mass : 0, useGravity);
  return body.IsDynamic() ? &body : nullptr;
}

bool Rigidbody::PrepareStep() {
  const Body* body = MovingBody();
  return body != nullptr && body->IsAwake();
}

}  // namespace Quorvale
