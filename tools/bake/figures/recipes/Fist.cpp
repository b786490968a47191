// The player's own hand, seen all game from a few centimetres away: bandaged at the wrist, in a
// jacket sleeve.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

// The handle lies across the palm at a slant, as a held thing does.
constexpr Vec3 kGripCenter{-3.5F, -7.8F, 0};
constexpr float kGripSlant = 22;

// Curls the open hand around a handle. Each finger keeps its knuckle, and its other joints are
// laid on an arc about the grip's axis; the thumb is placed by hand.
Digits ClosedDigits() {
  constexpr float kWrapRadius = 3.25F;
  // Degrees that each finger wraps, and below, the share of it reached at each joint. The loops
  // start at 1, so the zeros only keep the indices in step.
  constexpr std::array<float, 5> kWrap{0, 158, 176, 182, 168};
  constexpr std::array<float, 4> kShare{0, 0.5F, 0.78F, 1};
  Digits digits = OpenDigits(1);
  digits[0] = {{{-1, -2.2F, 1.8F}, {-3.4F, -4.4F, 4.2F}, {-4.5F, -6.9F, 6}, {-4.7F, -8.5F, 7.8F}}};
  for (size_t finger = 1; finger < digits.size(); ++finger) {
    // Each finger has its own centre, moved along the slanted axis by its knuckle's place across
    // the palm.
    const Vec3 center =
        kGripCenter + Euler(kGripSlant, 0, 0) * kForward * digits[finger][0].z * 1.08F;
    for (size_t joint = 1; joint < kShare.size(); ++joint) {
      // For the first finger the joints fall at 79, about 123 and 158 degrees, each 3.25 from the
      // centre.
      digits[finger][joint] = center + Euler(kGripSlant * 0.5F, 0, -kWrap[finger] * kShare[joint]) *
                                           kRight * kWrapRadius;
    }
  }
  return digits;
}

Coat PaintHand(const Spot& spot) {
  static const Digits kDigits = ClosedDigits();
  Coat coat = Skin(spot, Rgb(0xB09886), 0.2F);
  for (const auto& joints : kDigits) {
    const Vec3 along = Normalized(joints[3] - joints[2]);
    // The thumb is known by its address, so the loop must go by reference. The fingers' backs face
    // away from the grip, while the thumb's is given.
    const Vec3 fromGrip =
        &joints == kDigits.data() ? Vec3(-0.5F, 1, 0.5F) : Vec3(Vec2(joints[3] - kGripCenter), 0);
    // Taking out the part that runs along the finger leaves a direction square to it, where the
    // nail sits.
    const Vec3 back = Normalized(fromGrip - along * glm::dot(fromGrip, along));
    const float nail = Distance(spot.local, joints[3] - along * 0.2F + back * 0.75F);
    coat.Stain(Rgb(0x4A3024), 0.7F * Ramp(0.8F, 0.68F, nail))
        .Stain(Rgb(0xC4AA9C), Ramp(0.68F, 0.6F, nail));
    // Only the two inner joints, since the direction of a crease is taken from the joints on
    // either side.
    for (const size_t knuckle : {1, 2}) {
      const Vec3 offset = spot.local - joints[knuckle];
      const float ring = glm::dot(offset, Normalized(joints[knuckle + 1] - joints[knuckle - 1])) +
                         0.4F * Mottle(spot.local, 1);
      const float crease =
          Ramp(1.5F, 0.9F, glm::length(offset)) * Ramp(0.3F, 1, std::sin(20 * ring));
      coat.Stain(Rgb(0x6A4032), 0.35F * crease).height -= 0.02F * crease;
    }
  }
  coat.Stain(Rgb(0x3A2C22), 0.5F * Ramp(0.5F, 0.75F, Mottle(spot.at, 2.5F, 9)));
  Bloody(coat, spot, 0.14F);
  return coat;
}

// `forearm` is the way to the elbow, in the hand's frame.
Figure Fist(const Quat& turn, Vec3 forearm) {
  const Quat rotation = turn * Euler(-kGripSlant, 0, 0);
  // Moves the grip's centre to the origin. The rotation first undoes the slant, so the handle lies
  // along z before `turn` is applied.
  const Frame frame{.origin = rotation * -kGripCenter, .rotation = rotation};
  forearm = Normalized(forearm);
  const auto up = [=](Vec3 p) { return glm::dot(p, forearm); };
  const auto bandage = [=](Vec3 p) { return Ramp(-0.1F, 0.1F, up(p) + 0.2F * p.z - 0.5F); };
  // Climbs from 0 to 1 every 1.7 along the forearm, then drops. The drop makes the raised edge of
  // each turn of bandage, and the dark start is its shadow.
  const auto lap = [=](Vec3 p) {
    return glm::fract((up(p) + 0.3F * p.x * std::sin(up(p))) / 1.7F);
  };

  Figure fist{.skeleton = {}, .textureSize = 768};
  fist.Add({.field = Hand(ClosedDigits(), 1, 1).Limb({}, 2.4F, forearm * 12.0F, 3.3F, 1.5F),
            .frame = frame,
            .relief = [=](Vec3 p) { return 0.2F * bandage(p); },
            .paint =
                [=](const Spot& spot) {
                  if (bandage(spot.local) < 0.5F) return PaintHand(spot);
                  Coat coat = Cloth(
                      spot, Rgb(0xB8B09C) * (0.65F + 0.35F * Ramp(0, 0.2F, lap(spot.local))), 0.7F);
                  coat.height += 0.1F * lap(spot.local);
                  Bloody(coat, spot, 0.45F);
                  return coat;
                },
            .cell = 0.13F,
            .triangles = 1300,
            .detail = 2.5F});
  // The sleeve leans with the forearm, so it must not be mirrored. Its cut at 7 opens the cuff,
  // and the arm inside goes on to 12, so no gap is seen.
  fist.Add({.field = Field::Asymmetric().Limb(forearm * 9.0F, 3.8F, forearm * 42.0F, 6),
            .frame = frame,
            .relief =
                [=](Vec3 p) {
                  return 0.35F * Folds({p.x, up(p), p.z}, {9, 3.5F, 9});
                },
            .trim = [=](Vec3 p) { return 7 - up(p); },
            .paint = [](const Spot& spot) { return Cloth(spot, Rgb(0x39404A), 0.6F); },
            .cell = 0.35F,
            .triangles = 300});
  return fist;
}

}  // namespace

Figure LevelFist() { return Fist(Euler(0, 0, -72), {0.5F, 0.65F, -0.6F}); }

// The quarter turn about x stands the handle upright; LevelFist turns only about z, which leaves
// it level.
Figure UprightFist() { return Fist(Euler(0, -20, 0) * Euler(-90, 0, 0), {0.1F, 1, -0.15F}); }

}  // namespace Quorvale::Bake
