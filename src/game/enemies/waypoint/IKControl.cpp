/*
 * Both components hook the animator's OnIK event and write limb goals there. IKControl pins hands,
 * feet and gaze to objects set from outside, such as the lookObj that DoctorControl fills during a
 * chase. FootPlacementIK finds the ground under each foot with a ray, and eases its hold on the
 * feet in while he moves and out while he stands.
 */
#include "game/enemies/waypoint/IKControl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

constexpr float kLookWeight = 0.5F;
constexpr float kRayLift = 0.5F;
constexpr float kLeastMovement = 0.1F;

}  // namespace

QUORVALE_COMPONENT(IKControl);
QUORVALE_COMPONENT(FootPlacementIK);

void IKControl::Describe(Description<IKControl>& type) {
  type.Field("ikActive", &IKControl::ikActive);
  type.Field("rightHandObj", &IKControl::rightHandObj);
  type.Field("leftHandObj", &IKControl::leftHandObj);
  type.Field("rightLegObj", &IKControl::rightLegObj);
  type.Field("leftLegObj", &IKControl::leftLegObj);
  type.Field("lookObj", &IKControl::lookObj);
}

void IKControl::Start() {
  animator = Object().Get<Animator>();
  if (animator) animator->OnIK.Add(this, &IKControl::OnAnimatorIK);
}

void IKControl::OnAnimatorIK() {
  // Nothing here unsubscribes, so the handler itself has to check that the component is running.
  if (!Running()) return;
  if (!ikActive) {
    animator->ClearGoals();
    return;
  }
  // Half weight leaves part of the head's pose to the animation.
  if (lookObj && lookObj->Active()) animator->lookAt = {lookObj->Position(), kLookWeight};
  Pin(Limb::RightHand, rightHandObj);
  Pin(Limb::LeftHand, leftHandObj);
  Pin(Limb::RightFoot, rightLegObj);
  Pin(Limb::LeftFoot, leftLegObj);
}

void IKControl::Pin(Limb limb, const Ref<SceneObject>& target) {
  // A missing or inactive target leaves that limb's goal as it was.
  if (target && target->Active())
    animator->Goal(limb) = {target->Position(), target->Rotation(), 1, 1};
}

void FootPlacementIK::Describe(Description<FootPlacementIK>& type) {
  type.Field("groundLayer", &FootPlacementIK::groundLayer).Required();
  type.Field("leftFoot", &FootPlacementIK::leftFoot).Required();
  type.Field("rightFoot", &FootPlacementIK::rightFoot).Required();
  type.Field("footHeightOffset", &FootPlacementIK::footHeightOffset);
  type.Field("raycastDistance", &FootPlacementIK::raycastDistance);
  type.Field("smoothness", &FootPlacementIK::smoothness);
}

void FootPlacementIK::Start() {
  anim = Object().GetInChildren<Animator>();
  if (anim) anim->OnIK.Add(this, &FootPlacementIK::OnAnimatorIK);
  // Until the ground is first found, the feet must not reach for the world's origin.
  left_ = {leftFoot->Position(), leftFoot->Rotation()};
  right_ = {rightFoot->Position(), rightFoot->Rotation()};
}

void FootPlacementIK::OnAnimatorIK() {
  if (!Running()) return;
  // The goals are kept between frames, because Place eases each weight on from its last value.
  Place(*leftFoot, left_);
  Place(*rightFoot, right_);
  anim->Goal(Limb::LeftFoot) = left_;
  anim->Goal(Limb::RightFoot) = right_;
}

void FootPlacementIK::Place(const SceneObject& foot, LimbGoal& goal) const {
  // Starting above the foot also finds ground that has risen past it. The lift uses up 0.5 of
  // raycastDistance, and the rest is the reach below the foot.
  const Vec3 above = foot.Position() + kUp * kRayLift;
  if (const auto hit =
          Service<Physics>().Raycast(above, -kUp, raycastDistance, {.layers = groundLayer})) {
    goal.position = hit->point + kUp * footHeightOffset;
    // Tilts the foot's animated rotation by the slope; on level ground it stays unchanged. If the
    // ray misses, the last position and rotation stand.
    goal.rotation = FromToRotation(kUp, hit->normal) * foot.Rotation();
  }
  // DoctorControl eases a parameter of this name towards 0.5 on patrol and 2 in a chase, both
  // above the threshold.
  const float wanted = anim->GetFloat("move") > kLeastMovement ? 1 : 0;
  goal.positionWeight = Lerp(goal.positionWeight, wanted, Time::Delta() * smoothness);
  goal.rotationWeight = goal.positionWeight;
}

}  // namespace Quorvale
