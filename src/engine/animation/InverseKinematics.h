// Corrections to an animated pose: hands and feet that reach for places, and a head that looks.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvale {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

// In the world. A weight of 0 leaves the animation alone and 1 overrules it.
struct LimbGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

struct LookGoal {
  Vec3 position;
  float weight = 0;
};

// Bends the two joints above a hand or foot, keeping the way that the elbow or knee points.
void Reach(SceneObject& end, const LimbGoal& goal);
// Shares the turn between the head and the neck above it, as far as a neck goes.
void Look(SceneObject& head, const LookGoal& goal);

}  // namespace Quorvale
