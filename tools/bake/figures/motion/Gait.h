// Walking, running and crawling. A foot on the ground moves back at exactly the gait's speed and
// rolls from heel to ball, so it never slides.
#pragma once

#include "engine/base/Data.h"

namespace Quorvale::Bake {

struct Gait {
  struct Footfall {
    Vec3 offset;      // Of the ankle, from where it stands at rest.
    float pitch = 0;  // Positive lifts the heel.
    float toeBend = 0;
  };

  Gait(const Data& recipe, float period);

  // `phase` is 0 when that foot lands; `toBall` leads from its ankle to the joint of its toes.
  Footfall Foot(float phase, const Vec3& toBall) const;
  // These take the phase of the right foot.
  Vec3 HipsOffset(float phase) const;
  Vec3 HipsTurn(float phase) const;
  // What is added to the reach of the arm on the same side as the foot.
  Vec3 ArmSwing(float phase) const;

  float speed;
  float stride;  // Metres from one footfall to the next of the same foot.
  float stance;  // The share of the cycle that a foot is down: below a half, the figure runs.
  float lift;
  float roll;  // Degrees that the heel rises before the foot leaves the ground.
  float bob;
  float sway;
  float twist;
  float swing;
  float limp;  // How far the body drops onto the left leg.

 private:
  Footfall Planted(float share, const Vec3& toBall) const;
};

}  // namespace Quorvale::Bake
