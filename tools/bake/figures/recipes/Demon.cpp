// A horned, starved thing with charred skin and claws.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 96,
                     .torso = 56,
                     .neck = 24,
                     .arm = 76,
                     .shoulders = 20,
                     .girth = 1.08F,
                     .limbs = 1.08F,
                     .head = 1.1F,
                     .hand = 1.2F,
                     .fingers = 1.7F,
                     .foot = 1.2F};
constexpr Face kFace{.length = 1.2F,
                     .jaw = 0.9F,
                     .gaunt = 1,
                     .brow = 1.5F,
                     .frown = 1.6F,
                     .nose = 0,
                     .lidsApart = 0.5F,
                     .neck = 4.6F,
                     .maw = 2.2F,
                     .grin = 0.8F};

Coat PaintHide(const Spot& spot) {
  // Cracks show only where the coarse mottling passes 0.4, so they come in patches. The same mask
  // sinks the surface and lays the red, which goes on last to show over the char.
  const float split = Threads(spot.at, Vec3(7), 0.02F, 4) * Ramp(0.4F, 0.6F, Mottle(spot.at, 25));
  // Both factors must hold: far enough along the arm, and at least 40 out from the midline, which
  // keeps the black off the trunk and legs.
  const float claws =
      Ramp(1.15F, 1.35F, kBody.AlongArm(spot.at)) * Ramp(40, 50, std::abs(spot.at.x));
  Coat coat = Skin(spot, Rgb(0x686668), 1);
  coat.height += 0.3F * Mottle(spot.at, 2) - 0.2F * split;
  return coat
      .Stain(Rgb(0x1C1614), Ramp(0.45F, 0.7F, Mottle(spot.at, 14, 2)) * 0.8F + claws +
                                Ramp(40, 0, spot.at.y) * 0.8F)
      .Stain(Rgb(0x48140E), split);
}

Piece Trunk() {
  Field body = kBody.Torso(0);
  body.Hollow(kBody.OnSpine(0.3F, 0, 13), {10, 13, 8}, 4)
      .Limb(kBody.OnSpine(1, 2, 5), 1.2F, kBody.OnArm(-0.04F), 1.3F, 1.5F);
  // Ten spines, each longer than the one below. At 0.1 of the spine the root lies 7.5 back and the
  // tip 8.9; at the top they lie 10.5 and 15.5 back.
  for (int vertebra = 1; vertebra <= 10; ++vertebra) {
    const float along = 0.1F * static_cast<float>(vertebra);
    const float back = -7.5F - 3 * Ramp(0.35F, 0.7F, along);
    body.Limb(kBody.OnSpine(along, 0, back), 2,
              kBody.OnSpine(along + 0.03F, 0, back - 4 * along - 1), 0.6F, 1.5F);
  }
  kBody.AddArms(body, 0.98F, 0);
  kBody.AddLegs(body, 0.02F, 0);
  // A wave with a crest about every 4.3 units. Taking |x| into the height makes the ribs slope
  // down to both sides: 10 out, a crest lies 4.5 lower.
  const auto ribs = [](Vec3 p) {
    return 0.55F * std::sin(1.45F * (p.y + 0.45F * std::abs(p.x))) *
           Patch(RightHalf(p), kBody.OnSpine(0.64F, 9), {13, 21, 30});
  };
  // Trim cuts where it is positive, so the trunk ends at 0.62 of the leg. The shins begin at 0.6,
  // and the short overlap closes the seam.
  return {.field = body,
          .relief = ribs,
          .trim = [](Vec3 p) { return kBody.OnLeg(0.62F).y - p.y; },
          .paint = PaintHide,
          .cell = 0.6F,
          .triangles = 3200};
}

}  // namespace

Figure Demon() {
  Figure demon{.skeleton = kBody.Bones()};
  Piece head = Head(kFace, kBody.HeadFrame(), [](const Spot& spot) {
    Coat coat = PaintHide(spot);
    PaintFeatures(coat, spot, kFace, Rgb(0x120A0A), Rgb(0x40100C), Rgb(0x1C1614));
    return coat.Stain(Rgb(0x16110E), Ramp(7, 12, spot.local.y));
  });
  // A horn that bends back as it thins, then a pointed ear. One side is enough, since a plain
  // Field is mirrored across x = 0.
  head.field.Cord({{4, 6, 4}, {7, 11, 3}, {8.6F, 15.5F, -1}, {7.6F, 19, -7}}, 2.2F, 0.3F, 0.8F)
      .Limb({7.4F, 0, -1}, 1.1F, {11, 4.5F, -5}, 0.2F, 0.6F);
  head.triangles = 2200;
  head.detail = 3;
  demon.Add(head);
  demon.Add(
      Eyes(kFace, kBody.HeadFrame(),
           {.white = Rgb(0xFF7A18), .iris = Rgb(0xFFE070), .pupilRadius = 0.08F, .glows = true}));
  AddTeeth(demon, kFace, kBody.HeadFrame(), 1);
  demon.Add(Trunk());
  demon.AddPair(kBody.RightHand(0.25F, PaintHide));
  Piece shins = kBody.BareLegs(0.4F, PaintHide);
  shins.trim = [](Vec3 p) { return p.y - kBody.OnLeg(0.6F).y; };
  demon.Add(shins);
  return demon;
}

}  // namespace Quorvale::Bake
