// The ghost of a girl of seven, in the nightgown she wore on the children's ward.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 58,
                     .torso = 35,
                     .neck = 17,
                     .arm = 37,
                     .shoulders = 10.5F,
                     .girth = 0.6F,
                     .limbs = 0.56F,
                     .head = 0.98F,
                     .hand = 0.6F,
                     .fingers = 1.05F,
                     .foot = 0.62F};
constexpr Face kFace{.length = 0.76F,
                     .jaw = 0.98F,
                     .gaunt = 0,
                     .brow = 0.25F,
                     .frown = -0.8F,
                     .nose = 0.3F,
                     .eye = 1.35F,
                     .lidsApart = 0.66F,
                     .neck = 3.3F,
                     .grin = -0.5F};
constexpr float kHem = 22;

Coat PaintSkin(const Spot& spot) {
  Coat coat = Skin(spot, Rgb(0xB0B4B8), 0.15F);
  // Moves the skin 70 percent of the way to a cold grey taken from its green channel, which keeps
  // its light and dark but drains the warmth.
  coat.color = Lerp(coat.color, Vec3(coat.color.g) * Rgb(0xE4F0FF), 0.7F);
  return coat.Stain(Rgb(0x4A4A4C), 0.7F * Ramp(12, 0, spot.at.y));
}

Coat PaintFace(const Spot& spot) {
  const Vec3 p = RightHalf(spot.local);
  Coat coat = PaintSkin(spot);
  coat.roughness = 0.8F;
  // A wavering line near x = 2.9. The noise is read at the unfolded position, so the two cheeks'
  // tracks differ.
  const float tears =
      Ramp(0.55F, 0.1F, std::abs(p.x - 2.9F + 0.07F * p.y - Mottle(spot.at, 2) + 0.5F));
  coat.Stain(Rgb(0x3C4252), 0.7F * tears * Ramp(0, -1, p.y) * Ramp(-8, -2, p.y) * Ramp(3, 5, p.z));
  PaintFeatures(coat, spot, kFace, Rgb(0x1C2030), Rgb(0x606478), Rgb(0x30343E));
  return coat;
}

Coat PaintGown(const Spot& spot) {
  const Vec3 p = spot.at;
  Coat coat = Cloth(spot, Rgb(0xB4BECC), 0.25F + 0.4F * Ramp(50, kHem, p.y));
  // Stripes by the angle around the body. The 34 must stay whole, or the stripes would not meet at
  // the back, where the angle jumps by a full turn.
  const float stripe = std::sin(34 * std::atan2(p.x, p.z));
  const float placket = Ramp(1.5F, 1.3F, std::abs(p.x)) * Ramp(69, 70, p.y) * Ramp(0, 1, p.z);
  // Buttons repeat every 6 in height, as at 75 and 81, and the placket's mask keeps them on the
  // front.
  const float button = placket * Ramp(0.7F, 0.5F, glm::length(Vec2(p.x, glm::mod(p.y, 6.0F) - 3)));
  coat.Stain(Rgb(0x5C6C88), 0.5F * Ramp(0.3F, 0.8F, stripe) * (1 - placket))
      .Stain(Rgb(0x30343C), button);
  coat.height += 0.2F * (placket + button);
  // From 38 up nothing is taken from the noise, and at the hem 0.62 is. Only the high spots then
  // stay above zero, which leaves the edge in tatters.
  coat.alpha =
      Ramp(-0.05F, 0.05F, Mottle(p, {1.2F, 12, 1.2F}) - 0.62F * Ramp(kHem + 16, kHem, p.y));
  return coat;
}

// Long, wet and parted in the middle; one side has fallen over her eye.
Piece LongHair() {
  Field hair;
  hair.Ball({0, 3.2F, -0.6F}, {8.3F, 8.9F, 10.6F})
      .Limb({0, 1, -2}, 8.8F, {0, -30, -9}, 7.5F, 2, 0.8F)
      .Limb({4, 3, 5.6F}, 4.4F, {6.4F, -14, 7}, 3.2F, 2)
      .Limb({6.4F, -14, 7}, 3.2F, {6, -35, 10}, 2.6F, 1);
  // Positive inside the parting, which starts at a point at 7.4 and reaches full width at 0.4. It
  // opens to 4.9 on one side but only 2.2 on the other, where the hair hides the eye. The paint
  // and the trim both use it.
  const auto inFace = [](Vec3 p) {
    const float halfWidth = (p.x < 0 ? 2.2F : 4.9F) * std::sqrt(Clamp01((7.4F - p.y) / 7));
    return std::min({halfWidth - std::abs(p.x), p.z + 2, 7.4F - p.y});
  };
  const auto paint = [=](const Spot& spot) {
    Coat coat = Hair(spot, Rgb(0x08090C));
    // The hair thins towards its tips, from -15 down to -34, and beside the opening, which softens
    // the edge that the trim cuts.
    const float thinning =
        std::max(Ramp(-15, -34, spot.local.y),
                 Ramp(-1.8F, 0.4F, inFace(spot.local)) * Ramp(6, 2, spot.local.y));
    coat.alpha = Ramp(-0.05F, 0.05F, Mottle(spot.local, {0.5F, 22, 0.9F}, 3) - 0.72F * thinning);
    return coat;
  };
  // Above -9 the hair follows the head and below -28 the chest, with an even mix at -18.5. Bound
  // to the head alone, the long ends would swing through her body when it turns.
  const auto binding = [](const Skeleton& skeleton, Vec3 p) {
    return Blend(skeleton.Only("Chest"), skeleton.Only("Head"),
                 Ramp(-28, -9, kBody.HeadFrame().ToLocal(p).y));
  };
  return {.field = hair,
          .frame = kBody.HeadFrame(),
          .relief =
              [](Vec3 p) {
                return 0.28F * Folds(p, {1.8F, 30, 1.8F});
              },
          // Cut off where it has thinned to nothing, or its end would shade her back.
          .trim = [=](Vec3 p) { return std::max(inFace(p), -34 - p.y); },
          .paint = paint,
          .binding = binding,
          .cell = 0.3F,
          .triangles = 1600,
          .detail = 2.2F};
}

}  // namespace

Figure Pari() {
  // The gown and the hair both write alpha, so the figure is marked as having cutouts.
  Figure pari{.skeleton = kBody.Bones(), .hasCutouts = true};
  Piece head = Head(kFace, kBody.HeadFrame(), PaintFace);
  // Cuts the back of the skull, behind z = -1 and above -7, where the hair covers it.
  head.trim = [](Vec3 p) { return std::min(-1 - p.z, p.y + 7); };
  head.triangles = 2200;
  pari.Add(head);
  pari.Add(
      Eyes(kFace, kBody.HeadFrame(),
           {.white = Rgb(0x30363E), .iris = Rgb(0x060708), .irisRadius = 0.9F, .bloodshot = 0}));
  pari.Add(LongHair());
  Piece gown = kBody.Gown(kHem, 13, 0.8F, PaintGown);
  // A cone from the chest to the hem fills out the skirt, so that it hangs as one bell.
  gown.field.Limb(kBody.OnSpine(0.8F), 9.5F, {0, kHem, 0}, 19, 3, 0.88F);
  gown.detail = 1.3F;
  gown.triangles = 2200;
  pari.Add(gown);
  pari.Add(kBody.BareArms(0.7F, PaintSkin));
  pari.AddPair(kBody.RightHand(1, PaintSkin));
  pari.Add(kBody.BareLegs(0.5F, PaintSkin));
  return pari;
}

}  // namespace Quorvale::Bake
