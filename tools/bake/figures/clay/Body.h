// The human body from the neck down, at rest with its arms held out and down. The same shapes serve
// as flesh and, with some slack, as clothes.
#pragma once

#include <array>

#include "bake/figures/clay/Figure.h"

namespace Quorvale::Bake {

// Four points along each of the thumb and fingers, in a hand's frame: the wrist at the origin, the
// fingers along -Y, the palm facing -X and the thumb towards +Z.
using Digits = std::array<std::array<Vec3, 4>, 5>;

Digits OpenDigits(float length);
Field Hand(const Digits& digits, float thickness, float tip);

struct Body {
  Skeleton Bones() const;

  // The right arm, from 0 at the shoulder through 0.5 at the elbow to 1 at the wrist; the right leg
  // likewise.
  Vec3 OnArm(float along) const;
  Vec3 OnLeg(float along) const;
  float AlongArm(Vec3 point) const;
  Vec3 OnSpine(float along, float x = 0,
               float z = 0) const;  // From 0 at the hips to 1 at the shoulders.
  Frame HeadFrame() const;
  Frame HandFrame() const;

  Field Torso(float slack) const;
  void AddArms(Field& field, float to, float slack) const;
  void AddLegs(Field& field, float from, float slack) const;
  // A loose garment with sleeves and a skirt, cut at the hem, the cuffs and the neck.
  Piece Gown(float hem, float flare, float sleeves, Paint paint) const;
  Piece BareArms(float from, Paint paint) const;
  Piece BareLegs(float from, Paint paint) const;
  Piece RightHand(float tip, Paint paint) const;

  float leg = 92;    // Floor to hip joint.
  float torso = 52;  // Hip joint to shoulder joint.
  float neck = 24;   // Shoulder joint to eye.
  float arm = 57;
  float shoulders = 18;  // Half the width between the joints.
  float girth = 1;
  float limbs = 1;  // The thickness of arms and legs.
  float head = 1;
  float hand = 1;
  float fingers = 1;
  float foot = 1;
};

}  // namespace Quorvale::Bake
