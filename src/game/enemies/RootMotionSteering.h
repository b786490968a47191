// Couples a body that its animation moves to an agent that only plans and turns, so that the feet
// never slide and the body never leaves the navigation mesh.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Quorvale {

class Animator;
class NavAgent;

class RootMotionSteering : public Referent {
 public:
  // Both are on one object. From here on the body follows the animation.
  void Couple(Animator& animator, NavAgent& agent);

  // Measures how the agent has drawn ahead since the last frame. If body and agent have drifted
  // apart, pulls the body towards the agent and returns true.
  bool Synchronize();

  Vec2 Velocity;  // Metres a second that the agent asks for: x to his right, y ahead.
  Vec2 SmoothDeltaPosition;

 private:
  void FollowRootMotion();

  Ref<Animator> animator_;
  Ref<NavAgent> agent_;
};

}  // namespace Quorvale
