// Pari's porcelain doll, cracked and missing an eye.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 23,
                     .torso = 15,
                     .neck = 10.5F,
                     .arm = 17,
                     .shoulders = 6,
                     .girth = 0.36F,
                     .limbs = 0.46F,
                     .head = 0.78F,
                     .hand = 0.38F,
                     .fingers = 0.9F,
                     .foot = 0.34F};
constexpr Face kFace{.length = 0.72F,
                     .jaw = 1.02F,
                     .gaunt = 0,
                     .brow = 0.35F,
                     .frown = 0.6F,
                     .nose = 0.3F,
                     .eye = 1.6F,
                     .lidsApart = 1.2F,
                     .neck = 2.9F,
                     .maw = 0.95F,
                     .grin = 0.25F};

// One crack mask does three things: it roughens the glaze from 0.3 to 0.9, sinks the surface and
// draws the dark line. The line is stained last, so the grime does not cover it.
Coat Porcelain(const Spot& spot) {
  const float crack = Threads(spot.at, Vec3(5), 0.008F, 5);
  Coat coat{Rgb(0xC0BCB4), 0.3F + 0.6F * crack, -0.05F * crack};
  return coat
      .Stain(Rgb(0x6A5A40), 0.7F * Ramp(0.48F, 0.75F, Mottle(spot.at, 3)) +
                                0.3F * Threads(spot.at, Vec3(1.2F), 0.015F))
      .Stain(Rgb(0x18120E), crack);
}

Coat PaintFace(const Spot& spot) {
  const Vec3 p = RightHalf(spot.local);
  Coat coat = Porcelain(spot);
  coat.Stain(Rgb(0xB8605A), 0.6F * Patch(p, {4.2F, -3.2F, 7}, Vec3(2.8F)));
  PaintFeatures(coat, spot, kFace, Rgb(0x463430), Rgb(0x4A181A), Rgb(0x2A180C));
  // Noise is added to the patch before the threshold, which gives the hole a ragged rim. It uses
  // `spot.local`, not the mirrored `p`, so only the eye at negative x is broken.
  const float broken = Patch(spot.local, {-3.2F, 0, 7}, {3.4F, 3.6F, 4}) + Mottle(spot.at, 1.5F);
  const float weeping = Ramp(0.5F, 0.6F, Mottle(spot.at, {0.5F, 9, 3})) *
                        Patch(spot.local, {-3.2F, -2.5F, 8}, {2.4F, 6, 4});
  return coat.Stain(Rgb(0x080606), Ramp(0.95F, 1, broken) + weeping);
}

Coat PaintDress(const Spot& spot) {
  // Lace covers the hem below 13, a collar within 5 of the neck, and a band 1.6 high centred on
  // 28.
  const bool isLace = spot.at.y < 13 || Distance(spot.at, kBody.OnSpine(1.2F)) < 5 ||
                      std::abs(spot.at.y - 28) < 0.8F;
  // Only the copy is scaled, so the weave comes out 2.5 times finer to suit so small a figure,
  // while the lace above is placed by true positions.
  Spot magnified = spot;
  magnified.at *= 2.5F;
  return Cloth(magnified, isLace ? Rgb(0x969080) : Rgb(0x4E2226), 1);
}

Piece Ringlets() {
  Field hair;
  hair.Ball({0, 3.4F, -0.8F}, {7.9F, 8.6F, 10.2F});
  // Angles are measured from the front, so the curls run from just before the ear at 78 degrees to
  // nearly the back at 165. The mirrored Field supplies the other side.
  for (const float turn : {78.0F, 105.0F, 135.0F, 165.0F}) {
    const Vec3 out = Euler(0, turn, 0) * kForward;
    hair.Limb(out * 7.0F + kUp * 2.0F, 2, out * 9.5F - kUp * 10.0F, 1.3F, 1);
  }
  return {.field = hair,
          .frame = kBody.HeadFrame(),
          .relief =
              [](Vec3 p) {
                // Below the crown a wave is added with a turn about every 2.4 units. The x in it
                // slants the rings, so they wind like a curl.
                return 0.25F * Folds(p, {1.6F, 12, 1.6F}) +
                       0.3F * std::sin(2.6F * p.y + p.x) * Ramp(2, -2, p.y);
              },
          .trim =
              [](Vec3 p) {
                // The least of three is positive only where all are, so this cuts one opening for
                // the face: below the fringe, ahead of z = 2.5 and within 6.6 of the middle. The
                // noise moves the fringe by up to 2.5 either way.
                return std::min({4.2F + 5 * (Mottle(p, {0.8F, 9, 9}) - 0.5F) - p.y, p.z - 2.5F,
                                 6.6F - std::abs(p.x)});
              },
          .paint = [](const Spot& spot) { return Hair(spot, Rgb(0x1E1610)); },
          .binding = RigidTo("Head"),
          .cell = 0.22F,
          .triangles = 1400,
          .detail = 1.2F};
}

}  // namespace

Figure Doll() {
  Figure doll{.skeleton = kBody.Bones(), .textureSize = 768};
  Piece head = Head(kFace, kBody.HeadFrame(), PaintFace);
  head.trim = [](Vec3 p) { return -14 - p.y; };
  head.triangles = 2000;
  head.detail = 2.2F;
  doll.Add(head);
  Piece eye = Eyes(kFace, kBody.HeadFrame(),
                   {.white = Rgb(0xC8C4B0),
                    .iris = Rgb(0x7C98A4),
                    .irisRadius = 0.72F,
                    .pupilRadius = 0.2F,
                    .bloodshot = 0,
                    .glows = true});
  // Cuts away the eye at negative x, on the side where PaintFace paints the hole. The two must
  // stay on the same side.
  eye.trim = [](Vec3 p) { return -p.x; };
  eye.detail = 3;
  doll.Add(eye);
  AddTeeth(doll, kFace, kBody.HeadFrame(), 0.6F);
  doll.Add(Ringlets());
  Piece dress = kBody.Gown(10, 13, 0.4F, PaintDress);
  // The old trim is copied into the capture and still cuts the rest. Around the neck, above 35 and
  // within 7 of the middle, -1 keeps the cloth whatever the old trim says.
  dress.trim = [cuffs = dress.trim](Vec3 p) {
    return p.y > 35 && std::abs(p.x) < 7 ? -1 : cuffs(p);
  };
  dress.triangles = 1200;
  doll.Add(dress);
  doll.Add(kBody.BareArms(0.25F, Porcelain));
  Piece hand = kBody.RightHand(1, Porcelain);
  hand.triangles = 350;
  doll.AddPair(hand);
  doll.Add(kBody.BareLegs(0.45F, Porcelain));
  return doll;
}

}  // namespace Quorvale::Bake
