// One collider as Bullet knows it. It is in the world for as long as it exists, and immovable
// until it is given a mass.
#pragma once

#include <memory>
#include <variant>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderShape.h"

namespace Quorvale {

class Collider;

class Body {
 public:
  Body(btDiscreteDynamicsWorld& world, Collider& owner, const ColliderShape& shape);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  static Body& Of(const btCollisionObject& object) {
    return *static_cast<Body*>(object.getUserPointer());
  }

  Collider& Owner() const { return owner_; }
  btRigidBody& Native() { return native_; }

  // Changes the form; the pose must be set again afterwards.
  void Reshape(const ColliderShape& shape);

  // The pose of the collider's object.
  void SetPose(Vec3 position, Quat rotation);
  Vec3 Position() const;
  Quat Rotation() const;

  // A mass of 0 takes the body out of the simulation.
  void SetMass(float mass, bool useGravity);
  bool IsDynamic() const { return mass_ > 0; }
  bool IsAwake() const { return IsDynamic() && native_.isActive(); }

  void SetTrigger(bool isTrigger);

 private:
  btCollisionShape* Build(const ColliderShape::Box& box);
  btCollisionShape* Build(const ColliderShape::Sphere& sphere);
  btCollisionShape* Build(const ColliderShape::Capsule& capsule);
  btCollisionShape* Build(const ColliderShape::Triangles& triangles);
  btTransform ObjectTransform() const;

  btDiscreteDynamicsWorld& world_;
  Collider& owner_;
  std::unique_ptr<btTriangleMesh> triangles_;
  // Held in place, so that a capsule can change its height every frame without allocating.
  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btBvhTriangleMeshShape>
      shape_;
  btTransform offset_;
  btRigidBody native_;
  float mass_ = 0;
  bool useGravity_ = false;
};

}  // namespace Quorvale
