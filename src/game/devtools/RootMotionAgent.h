// Sends a figure that walks by root motion to wherever the mouse clicks.
#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/RootMotionSteering.h"

namespace Quorvale {

class RootMotionAgent : public Component {
 public:
  static void Describe(Description<RootMotionAgent>& type);

  void Awake() override;
  void Update() override;

  Ref<SceneObject> debugSphere;  // Marks the destination.

 private:
  void FollowClick();

  Ref<NavAgent> agent_;
  Ref<Animator> animator_;
  RootMotionSteering steering_;
};

}  // namespace Quorvale
