// Gives an object a form that blocks movement and casts or, as a trigger, only reports who is
// inside. It follows its object wherever that is put. Triggers notice character controllers and
// whatever lies on or below an object with a controller or a Rigidbody.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace Quorvale {

class Body;
struct ColliderShape;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  static void Describe(Description<Collider>& type);

  void OnEnable() override;
  void OnDisable() override;

  // Call after changing the form's measurements.
  void Reshape();

  bool isTrigger = false;
  Vec3 center;

 protected:
  // The form around `center`, given the size of a local unit in the world.
  virtual ColliderShape Shape(const Vec3& scale) const = 0;

 private:
  friend class Physics;
  friend class Rigidbody;

  ColliderShape PlacedShape();
  void FollowObject() {
    if (Object().TransformVersion() != followedVersion_) MoveBody();
  }
  void MoveBody();
  // Moves the object to where the simulation has taken the body.
  void LeadObject();

  std::unique_ptr<Body> body_;
  Vec3 builtScale_;
  std::uint32_t followedVersion_ = 0;
  bool visitsTriggers_ = false;
};

}  // namespace Quorvale
