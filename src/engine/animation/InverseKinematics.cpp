/*
 * Turns the joints of an already animated figure towards goals in the world. Turning a joint
 * carries everything below it along, so parents are turned before their children, and the rotation
 * of the end or head is worked out beforehand and set last.
 */
#include "engine/animation/InverseKinematics.h"

#include "engine/animation/TwoBoneIk.h"

namespace Quorvale {
namespace {

constexpr float kWidestLook = 80;
constexpr float kNeckShare = 0.4F;

void Swing(SceneObject& joint, const SceneObject& child, const Vec3& towards) {
  const Vec3 pivot = joint.Position();
  joint.SetRotation(FromToRotation(child.Position() - pivot, towards - pivot) * joint.Rotation());
}

}  // namespace

void Reach(SceneObject& end, const LimbGoal& goal) {
  const Quat animated = end.Rotation();
  if (goal.positionWeight > 0) {
    SceneObject& middle = *end.Parent();
    SceneObject& root = *middle.Parent();
    const TwoBones now{root.Position(), middle.Position(), end.Position()};
    // The bend is the middle joint's offset from the midpoint between root and end, which keeps
    // the limb folding to its animated side.
    const TwoBones bent = now.Reaching(Lerp(now.end, goal.position, goal.positionWeight),
                                       now.middle - Lerp(now.root, now.end, 0.5F));
    Swing(root, middle, bent.middle);
    Swing(middle, end, bent.end);
  }
  end.SetRotation(Lerp(animated, goal.rotation, goal.rotationWeight));
}

void Look(SceneObject& head, const LookGoal& goal) {
  const Quat whole = RotateTowards(
      Quat(), FromToRotation(head.Forward(), goal.position - head.Position()), kWidestLook);
  // Worked out before the neck turns, so the neck's 0.4 share is contained in the head's turn, not
  // added to it.
  const Quat looking = Lerp(Quat(), whole, goal.weight) * head.Rotation();
  SceneObject& neck = *head.Parent();
  neck.SetRotation(Lerp(Quat(), whole, goal.weight * kNeckShare) * neck.Rotation());
  head.SetRotation(looking);
}

}  // namespace Quorvale
