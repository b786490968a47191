// Walks an upright capsule through the world for one frame. Every change of position is a sweep,
// even being shoved by something, so the capsule cannot end up on the far side of a wall.
#pragma once

#include <optional>

#include "engine/physics/detail/PhysicsWorld.h"

namespace Quorvale {

class CapsuleMover {
 public:
  struct Settings {
    float radius;
    float height;
    float stepHeight;
    float slopeLimitDegrees;
  };

  CapsuleMover(PhysicsWorld& world, const BodyFilter& filter, const Settings& settings,
               Vec3 center);

  // Backs out of whatever has moved into the capsule, as far as there is room.
  void LeaveOverlaps();
  // Moves horizontally, along walls and up slopes and, when `mayStep`, onto low ledges.
  void Walk(Vec3 motion, bool mayStep);
  void Rise(float distance);
  // Moves down. With `hugGround`, the capsule stays on ground that drops by up to a step.
  void Fall(float distance, bool hugGround);

  Vec3 Center() const { return center_; }
  bool IsGrounded() const { return grounded_; }
  // The first thing that stood in the way of `Walk`.
  const std::optional<Touch>& Obstacle() const { return obstacle_; }

 private:
  // Moves `center` along `motion` until it is a skin's width from something, and returns that.
  std::optional<Touch> Advance(Vec3& center, Vec3 motion) const;
  // Advances, turning along what is met; returns the first wall.
  std::optional<Touch> Slide(Vec3& center, Vec3 motion) const;
  std::optional<Vec3> StepOver(Vec3 from, Vec3 motion) const;
  bool IsGround(const Touch& touch, Vec3 center) const;

  PhysicsWorld& world_;
  BodyFilter filter_;
  Settings settings_;
  btCapsuleShape shape_;
  float minGroundNormalY_;
  Vec3 center_;
  bool grounded_ = false;
  std::optional<Touch> obstacle_;
};

}  // namespace Quorvale
