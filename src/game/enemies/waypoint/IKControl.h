// Corrections to the waypoint Doctor's animated pose.
#pragma once

#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Component.h"

namespace Quorvale {

class Animator;

// Turns his head to one object, and puts his hands and feet on others, while those are active.
class IKControl : public Component {
 public:
  static void Describe(Description<IKControl>& type);

  void Start() override;

  Ref<Animator> animator;
  bool ikActive = false;
  Ref<SceneObject> rightHandObj;
  Ref<SceneObject> leftHandObj;
  Ref<SceneObject> rightLegObj;
  Ref<SceneObject> leftLegObj;
  Ref<SceneObject> lookObj;

 private:
  void OnAnimatorIK();
  void Pin(Limb limb, const Ref<SceneObject>& target);
};

// Keeps his feet on the ground, and flat to it, while he walks.
class FootPlacementIK : public Component {
 public:
  static void Describe(Description<FootPlacementIK>& type);

  void Start() override;

  Ref<Animator> anim;
  LayerMask groundLayer;
  Ref<SceneObject> leftFoot;
  Ref<SceneObject> rightFoot;
  float footHeightOffset = 0.1F;
  float raycastDistance = 1;
  float smoothness = 10;

 private:
  void OnAnimatorIK();
  void Place(const SceneObject& foot, LimbGoal& goal) const;

  LimbGoal left_;
  LimbGoal right_;
};

}  // namespace Quorvale
