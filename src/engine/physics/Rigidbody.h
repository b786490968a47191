// Lets the collider on the same object fall, tumble and be pushed. A kinematic one stays where
// its object is put, and only makes triggers notice it.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Body;

class Rigidbody : public Component {
 public:
  static void Describe(Description<Rigidbody>& type);

  void OnEnable() override;
  void OnDisable() override;

  // None of these moves a kinematic body.
  void AddImpulse(const Vec3& impulse);
  void AddTorqueImpulse(const Vec3& impulse);
  // Pushes away from a point for one fixed step, with a force that falls to 0 at the radius.
  void AddExplosionForce(float force, const Vec3& origin, float radius);
  Vec3 Velocity();

  float mass = 1;
  bool isKinematic = false;
  bool useGravity = true;

 private:
  friend class Physics;

  // The collider's body with these settings applied, if it is free to move.
  Body* MovingBody();
  // Whether there is anything to simulate.
  bool PrepareStep();

  Ref<Collider> collider_;
};

}  // namespace Quorvale
