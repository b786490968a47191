/*
 * Builds a human body, its clothes and its skeleton from one set of proportions. OnSpine, OnArm
 * and OnLeg turn a fraction along a part into a point, and both Bones and the shapes measure from
 * them, so bones stay inside the clay when proportions change. Arms and legs are laid out on the
 * right side, which is +X. Torso, AddArms and AddLegs build up fields, which Gown, BareArms and
 * BareLegs make into pieces. Head and hand have frames of their own, in which they are measured at
 * a scale of 1.
 */
#include "bake/figures/clay/Body.h"

#include "bake/figures/clay/Paints.h"

namespace Quorvale::Bake {
namespace {

constexpr float kArmSpread = 42;
constexpr std::array kDigitNames{"Thumb", "Index", "Middle", "Ring", "Little"};

// Points down and outward, about 0.67 to the side for each 0.74 of drop.
Vec3 ArmDirection() { return Euler(0, 0, kArmSpread) * -kUp; }

// A skirt hangs from the hips and is carried along by whichever thigh is under it. Below the knee
// it hangs more than it is carried, or a long hem would swing out with every step.
Binding Skirted(const Body& body) {
  // Copies the body, because the binding is called long after the function has returned.
  return [body](const Skeleton& skeleton, Vec3 p) {
    const float across = 13 * body.girth;
    // On the center line both thighs pull equally, so the cloth between the legs stretches instead
    // of splitting.
    const Weights thighs =
        Blend(skeleton.Only("LeftThigh"), skeleton.Only("RightThigh"), Ramp(-across, across, p.x));
    // With a leg of 90, the hips hold the cloth alone at a height of 99, the thighs have taken
    // over by 65, and at 18 their share is down to 55%.
    const float carried = Ramp(body.leg * 1.1F, body.leg * 0.72F, p.y) *
                          (1 - 0.45F * Ramp(body.leg * 0.55F, body.leg * 0.2F, p.y));
    const Weights skirt = Blend(skeleton.Only("Hips"), thighs, carried);
    // A lowered arm reaches down beside the skirt, so points close to it are left to the nearest
    // bones.
    const bool isSleeve =
        DistanceToSegment(RightHalf(p), body.OnArm(0), body.OnArm(1)) < 10 * body.limbs;
    return Blend(skeleton.Near(p), skirt,
                 isSleeve ? 0 : Ramp(body.leg * 1.2F, body.leg * 1.05F, p.y));
  };
}

}  // namespace

Digits OpenDigits(float length) {
  // In the order of kDigitNames, which Bones matches to them by index. The wrist is the origin and
  // the fingers point down.
  constexpr std::array<Vec3, 5> kRoots{{{-0.8F, -2.2F, 1.8F},
                                        {0, -9.2F, 3},
                                        {0.2F, -9.5F, 1},
                                        {0, -9.1F, -1},
                                        {-0.2F, -8.3F, -2.9F}}};
  constexpr std::array<Vec3, 5> kSpans{
      {{-3, -6.5F, 6}, {0, -8.6F, 1.8F}, {0, -9.6F, 0.5F}, {0, -9, -0.8F}, {0, -7, -2}}};
  constexpr std::array kJoints{0.0F, 0.45F, 0.76F, 1.0F};
  Digits digits;
  for (size_t digit = 0; digit < digits.size(); ++digit) {
    for (size_t joint = 0; joint < kJoints.size(); ++joint) {
      // `length` stretches the fingers but not the palm. At 1, the middle finger's joints lie 9.5,
      // 13.8, 16.8 and 19.1 below the wrist.
      digits[digit][joint] = kRoots[digit] + kSpans[digit] * kJoints[joint] * length;
    }
  }
  return digits;
}

Field Hand(const Digits& digits, float thickness, float tip) {
  // The palm lies across x = 0, so mirroring would spoil it.
  Field hand = Field::Asymmetric();
  hand.Ball({0, 0.5F, 0}, Vec3(2, 3.6F, 2.8F) * thickness)
      .Ball({-0.3F, -5, 0}, {1.35F * thickness, 4.6F, 3.7F}, 1.4F)
      .Limb(digits[0][0], 1.7F * thickness, digits[0][1], 1.15F * thickness, 1.2F);
  // Bridges the palm to each knuckle. The thumb is left out, having had its own limb above.
  for (size_t digit = 1; digit < digits.size(); ++digit) {
    const Vec3 knuckle = digits[digit][0];
    hand.Limb({0.6F, -1.5F, knuckle.z * 0.4F}, 0.7F, knuckle, 1.08F * thickness, 0.6F);
  }
  for (size_t digit = 0; digit < digits.size(); ++digit) {
    const auto& joints = digits[digit];
    const float radius = thickness * (digit == 0 ? 1.1F : digit == 4 ? 0.8F : 0.92F);
    hand.Cord({joints[0], joints[1], joints[2]}, radius, radius * 0.8F, 0.15F)
        .Ball(joints[1], Vec3(radius * 1.04F), 0.3F)
        .Limb(joints[2], radius * 0.86F, joints[3], radius * 0.72F * tip, 0.1F);
  }
  return hand;
}

// 0 is the shoulder, 0.5 the elbow and 1 the wrist. Values outside that range extend the line, as
// Bones does with -0.06.
Vec3 Body::OnArm(float along) const {
  return OnSpine(1, shoulders, -1.5F * girth) + ArmDirection() * arm * along;
}

// From the hip at 0 to the ankle at 1, drifting outward. With a leg of 90 and a foot and girth of
// 1, the knee is at a height of 49.
Vec3 Body::OnLeg(float along) const {
  return {(8.5F + 2 * along) * girth, glm::mix(leg, 8 * foot, along), 0};
}

// The reverse of OnArm, for either arm. It is not clamped: with an arm of 50, a point 10 beyond
// the wrist gives 1.2. It measures along the arm's line alone, so points far to the side get a
// value too.
float Body::AlongArm(Vec3 point) const {
  return glm::dot(RightHalf(point) - OnArm(0), ArmDirection()) / arm;
}

Vec3 Body::OnSpine(float along, float x, float z) const { return {x, leg + torso * along, z}; }

Frame Body::HeadFrame() const {
  return {.origin = OnSpine(1) + Vec3(0, neck, 1.5F * head), .scale = head};
}

// Turned by the same angle as the arm, so that the hand's downward axis carries on in the arm's
// direction.
Frame Body::HandFrame() const {
  return {.origin = OnArm(1), .rotation = Euler(0, 0, kArmSpread), .scale = hand};
}

// Parents are given by name, and each bone is added after its parent.
Skeleton Body::Bones() const {
  const Frame skull = HeadFrame();
  const Vec3 nape = OnSpine(1.07F, 0, -2 * girth);
  const Vec3 atlas = skull.ToFigure({0, -4, -1.5F});
  Skeleton bones;
  bones.Add("Hips", "", OnSpine(0.04F), OnSpine(0.15F), 13 * girth);
  bones.Add("Spine", "Hips", OnSpine(0.25F), OnSpine(0.48F), 13 * girth);
  bones.Add("Chest", "Spine", OnSpine(0.58F), OnSpine(0.84F), 13.5F * girth);
  bones.Add("Neck", "Chest", nape, atlas, 5.5F * head);
  bones.Add("Head", "Neck", atlas, skull.ToFigure({0, 5, 0}), 6 * head);
  bones.Add("Jaw", "Head", skull.ToFigure({0, -2.5F, 0.5F}), skull.ToFigure({0, -11, 7}), 0);
  bones.AddPair("Shoulder", "Chest", OnSpine(1, 5 * girth, -1.5F * girth), OnArm(-0.06F),
                6 * limbs);
  bones.AddPair("Arm", "Shoulder", OnArm(0), OnArm(0.5F), 5.5F * limbs);
  bones.AddPair("Forearm", "Arm", OnArm(0.5F), OnArm(0.98F), 4.8F * limbs);

  const Frame palm = HandFrame();
  bones.AddPair("Hand", "Forearm", OnArm(1), palm.ToFigure({0, -5, 0}), 4.2F * hand);
  // The same digits and frame as in RightHand, so the finger bones run through the clay fingers.
  const Digits digits = OpenDigits(fingers);
  for (size_t digit = 0; digit < digits.size(); ++digit) {
    // Four joints make three bones in a chain, such as Hand, Index1, Index2, Index3.
    std::string parent = "Hand";
    for (size_t joint = 0; joint < 3; ++joint) {
      const std::string name = kDigitNames[digit] + std::to_string(joint + 1);
      bones.AddPair(name, parent, palm.ToFigure(digits[digit][joint]),
                    palm.ToFigure(digits[digit][joint + 1]), 1.5F * hand);
      parent = name;
    }
  }

  // The ankle is 8 foot units up, which puts the ball of the foot 2.5 above the ground.
  const Vec3 ball = OnLeg(1) + Vec3(0, -5.5F, 13) * foot;
  // Skirted looks these up as LeftThigh and RightThigh, so the name has to match there.
  bones.AddPair("Thigh", "Hips", OnLeg(0), OnLeg(0.5F), 7 * limbs);
  bones.AddPair("Shin", "Thigh", OnLeg(0.5F), OnLeg(0.97F), 6 * limbs);
  bones.AddPair("Foot", "Shin", OnLeg(1.02F), ball, 5.5F * foot);
  bones.AddPair("Toes", "Foot", ball, ball + kForward * 6.0F * foot, 5.5F * foot);
  return bones;
}

// `slack` thickens the shape evenly enough to serve as cloth; 0 gives the bare body.
Field Body::Torso(float slack) const {
  Field body;
  body.Ball(OnSpine(0.06F), Vec3(15, 12, 10.5F) * girth + slack)
      .Limb(OnSpine(0.15F), 11 * girth + slack * 1.8F, OnSpine(0.55F), 11 * girth + slack * 1.8F,
            4 * girth, 0.72F)
      .Ball(OnSpine(0.7F), Vec3(14.5F * girth, 0.37F * torso, 11 * girth) + slack, 3 * girth)
      .Ball(OnSpine(0.86F, 7 * girth, -5.5F * girth), Vec3(7, 9, 4.5F) * girth + slack, 2 * girth)
      .Limb(OnSpine(1.07F, 2, -3.5F * girth), 4.5F * girth + slack / 2, OnArm(0.02F),
            3.6F * limbs + slack / 3, 4 * girth);
  return body;
}

// `to` is where the sleeve should end, but the forearm runs to at least 0.7, past its thickest
// point at 0.61. A shorter sleeve therefore keeps its shape and is cut to length by the gown's
// trim.
void Body::AddArms(Field& field, float to, float slack) const {
  const auto radius = [&](float bare) { return bare * limbs + slack; };
  field.Limb(OnArm(0.07F), 4.6F * limbs + slack / 2, OnArm(0.5F), radius(3), 2 * girth)
      .Ball(OnArm(0.5F) - kForward * limbs, Vec3(radius(2.6F)), 0.6F)
      .Limb(OnArm(0.5F), radius(2.9F), OnArm(0.61F), radius(3.5F), 0.6F)
      .Limb(OnArm(0.61F), radius(3.5F), OnArm(std::max(to, 0.7F)), 1.9F * hand + slack, 0.6F);
}

void Body::AddLegs(Field& field, float from, float slack) const {
  const auto radius = [&](float bare) { return bare * limbs + slack; };
  const Vec3 calf = OnLeg(0.65F) - kForward * limbs;
  // The lower down the leg starts, the thinner it starts: 7.6 at the hip, 5.2 at 0.4. `from`
  // should stay above the knee, since this limb ends at 0.48.
  field.Limb(OnLeg(from), radius(7.6F - 6 * from), OnLeg(0.48F), radius(4.5F), 2)
      .Ball(OnLeg(0.5F) + kForward * 1.5F * limbs, Vec3(radius(4.1F)), 1)
      .Limb(OnLeg(0.5F), radius(4), calf, radius(4.9F), 0.6F)
      .Limb(calf, radius(4.9F), OnLeg(0.98F), radius(2.8F), 0.6F);
}

Piece Body::Gown(float hem, float flare, float sleeves, Paint paint) const {
  const float slack = 1.8F * girth;
  Field gown = Torso(slack);
  // Reaches 4 below the hem, so that the trim cuts through a hanging tube and not its rounded end.
  gown.Limb(OnSpine(0), 16.5F * girth, {0, hem - 4, 0}, (17 + flare) * girth, 3 * girth, 0.76F);
  AddArms(gown, sleeves, slack);

  // Takes a copy of the body, since the piece may outlive this one; the trim does the same.
  const auto relief = [*this, hem](Vec3 p) {
    // A product, so a point counts as sleeve only if it is past the shoulder joint, far enough out
    // and above the legs.
    const float onSleeve = Ramp(0, 0.2F, AlongArm(p)) *
                           Ramp(shoulders - 2, shoulders + 4, std::abs(p.x)) *
                           Ramp(leg, leg * 1.1F, p.y);

    // Noise stretched ten times as far in height as across makes long upright folds, which deepen
    // from 0.6 to 1.7 toward the hem.
    const float hanging =
        (0.6F + 1.1F * Ramp(leg * 1.2F, hem, p.y)) * Folds(p, Vec3(7, 70, 7) * girth);
    // Sleeve folds are measured along the arm and are short in that direction, so they ring it.
    return girth * Lerp(hanging,
                        0.5F * Folds({AlongArm(p) * arm, p.y, p.z}, Vec3(5, 16, 12) * girth),
                        onSleeve);
  };
  // Cloth is removed where this is positive, and the maximum removes it where any one of the three
  // cuts applies. Each is a length, so they can be compared.
  const auto trim = [*this, hem, sleeves](Vec3 p) {
    // The plane of the cuff goes on through the skirt; the second term confines the cut to the
    // arm's surroundings.
    const float pastCuff =
        std::min((AlongArm(p) - sleeves) * arm,
                 11 * limbs - DistanceToSegment(RightHalf(p), OnArm(0), OnArm(1)));
    const float inCollar =
        5.4F * head - DistanceToSegment(p, OnSpine(1.08F, 0, -1), OnSpine(1.5F, 0, -5));
    return std::max({hem + 9 * girth * (Mottle(p, 9 * girth) - 0.5F) - p.y, pastCuff, inCollar});
  };
  return {.field = gown,
          .relief = relief,
          .trim = trim,
          .paint = std::move(paint),
          .binding = Skirted(*this),
          .cell = 0.8F * girth,
          .triangles = 3200};
}

Piece Body::BareArms(float from, Paint paint) const {
  Field arms;
  AddArms(arms, 0.98F, 0);
  // Removes the upper arm as far as `from`, converted from a fraction to a length.
  return {.field = arms,
          .trim = [*this, from](Vec3 p) { return (from - AlongArm(p)) * arm; },
          .paint = std::move(paint),
          .cell = 0.5F,
          .triangles = 500,
          .detail = 1.4F};
}

Piece Body::BareLegs(float from, Paint paint) const {
  Field legs;
  AddLegs(legs, from, 0);
  // Capturing `this` is enough here, as the helper is not kept in the piece. Heights are measured
  // from the ground, not from the ankle.
  const auto onFoot = [this](float x, float y, float z) {
    return Flattened(OnLeg(1)) + Vec3(x, y, z) * foot;
  };
  legs.Limb(onFoot(0, 7.5F, 0), 3.1F * foot, onFoot(0, 3, -2.5F), 3 * foot, 2 * foot)
      .Limb(onFoot(0, 5, 1), 3.3F * foot, onFoot(0, 2.2F, 11), 2.2F * foot, 2 * foot)
      .Ball(onFoot(0, 1.8F, 11), Vec3(4.3F, 1.8F, 5) * foot, 2 * foot);
  // Counts from the big toe outward: the radius falls from 1.09 to 0.61 and the tip draws back
  // from 18.6 to 15.4.
  for (const float toe : {-2.0F, -1.0F, 0.0F, 1.0F, 2.0F}) {
    const float radius = (0.85F - 0.12F * toe) * foot;
    legs.Limb(onFoot(1.4F * toe, 1.7F, 13), radius, onFoot(1.75F * toe, 1, 17 - 0.8F * toe), radius,
              0.2F);
  }
  return {.field = legs, .paint = std::move(paint), .cell = 0.45F * foot, .triangles = 1100};
}

Piece Body::RightHand(float tip, Paint paint) const {
  // Longer fingers come out thinner: at 1.44 times the length the thickness is 0.83.
  return {.field = Hand(OpenDigits(fingers), 1 / std::sqrt(fingers), tip),
          .frame = HandFrame(),
          .paint = std::move(paint),
          .cell = 0.22F * hand,
          .triangles = 800,
          .detail = 1.8F};
}

}  // namespace Quorvale::Bake
