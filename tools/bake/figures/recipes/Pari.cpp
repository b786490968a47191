// The ghost of a girl of seven, in the nightgown she wore on the children's ward.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 60,
                     .torso = 35,
                     .neck = 19,
                     .arm = 39,
                     .shoulders = 11.5F,
                     .girth = 0.64F,
                     .limbs = 0.6F,
                     .head = 0.9F,
                     .hand = 0.66F,
                     .fingers = 1.05F,
                     .foot = 0.7F};
constexpr Face kFace{.length = 0.8F,
                     .jaw = 0.85F,
                     .gaunt = 0.12F,
                     .brow = 0.45F,
                     .frown = -1,
                     .nose = 0.45F,
                     .eye = 1.35F,
                     .lidsApart = 0.66F,
                     .neck = 3.6F,
                     .grin = -0.5F};
constexpr float kHem = 22;

Coat PaintSkin(const Spot& spot) {
  Coat coat = Skin(spot, Rgb(0xC4C6C6), 0.15F);
  coat.color = Lerp(coat.color, Vec3(coat.color.g) * Rgb(0xF0F7FF), 0.7F);
  return coat.Stain(Rgb(0x4A4A4C), 0.7F * Ramp(12, 0, spot.at.y));
}

Coat PaintFace(const Spot& spot) {
  const Vec3 p = RightHalf(spot.local);
  Coat coat = PaintSkin(spot);
  const float tears =
      Ramp(0.55F, 0.1F, std::abs(p.x - 2.9F + 0.07F * p.y - Mottle(spot.at, 2) + 0.5F));
  coat.Stain(Rgb(0x596070), 0.6F * tears * Ramp(0, -1, p.y) * Ramp(-8, -2, p.y) * Ramp(3, 5, p.z));
  PaintFeatures(coat, spot, kFace, Rgb(0x484A5C), Rgb(0x767488), Rgb(0x1C1C20));
  return coat;
}

Coat PaintGown(const Spot& spot) {
  const Vec3 p = spot.at;
  Coat coat = Cloth(spot, Rgb(0xD2D6D8), 0.25F + 0.4F * Ramp(50, kHem, p.y));
  const float sprig = glm::length(glm::fract(Vec2(p.x + p.y, p.x - p.y) / 6.0F) - 0.5F);
  const float collar = Distance(RightHalf(p), kBody.OnSpine(1.05F, 3.5F, 3)) - 6.5F;
  const float yoke = Ramp(0.5F, 0.1F, std::abs(p.y - 85)) * Ramp(13, 11, std::abs(p.x));
  coat.Stain(Rgb(0x7C8CA4), 0.5F * Ramp(0.13F, 0.07F, sprig) * Ramp(0, 1, collar))
      .Stain(Rgb(0x6A7078), 0.7F * (yoke + Ramp(0.45F, 0.1F, std::abs(collar))));
  coat.height += 0.25F * Ramp(0.3F, -0.3F, collar);
  coat.alpha =
      Ramp(-0.05F, 0.05F, Mottle(p, {1.2F, 12, 1.2F}) - 0.62F * Ramp(kHem + 16, kHem, p.y));
  return coat;
}

// Long, wet and parted in the middle; one side has fallen over her eye.
Piece LongHair() {
  Field hair;
  hair.Ball({0, 3.2F, -0.6F}, {8, 8.7F, 10.3F})
      .Limb({0, 1, -2.5F}, 8, {0, -34, -9}, 7.5F, 2, 0.8F)
      .Limb({4.2F, 3, 5}, 4.2F, {6.6F, -14, 5.5F}, 2.7F, 2)
      .Limb({6.6F, -14, 5.5F}, 2.7F, {6, -35, 9}, 2.6F, 1);
  const auto inFace = [](Vec3 p) {
    const float halfWidth = (p.x < 0 ? 3.1F : 5.2F) * std::sqrt(Clamp01((7.4F - p.y) / 7));
    return std::min({halfWidth - std::abs(p.x), p.z + 2, 7.4F - p.y});
  };
  const auto paint = [=](const Spot& spot) {
    Coat coat = Hair(spot, Rgb(0x16171B));
    const float thinning =
        std::max(Ramp(-16, -38, spot.local.y), Ramp(-1.8F, 0.4F, inFace(spot.local)));
    coat.alpha = Ramp(-0.05F, 0.05F, Mottle(spot.local, {0.5F, 22, 0.9F}, 3) - 0.72F * thinning);
    return coat;
  };
  const auto binding = [](const Skeleton& skeleton, Vec3 p) {
    return Blend(skeleton.Only("Chest"), skeleton.Only("Head"),
                 Ramp(-24, -4, kBody.HeadFrame().ToLocal(p).y));
  };
  return {.field = hair,
          .frame = kBody.HeadFrame(),
          .relief =
              [](Vec3 p) {
                return 0.28F * Folds(p, {1.8F, 30, 1.8F});
              },
          .trim = inFace,
          .paint = paint,
          .binding = binding,
          .cell = 0.3F,
          .triangles = 1600,
          .detail = 2.2F};
}

}  // namespace

Figure Pari() {
  Figure pari{.skeleton = kBody.Bones(), .hasCutouts = true};
  Piece head = Head(kFace, kBody.HeadFrame(), PaintFace);
  head.trim = [](Vec3 p) { return std::min(-1 - p.z, p.y + 7); };
  head.triangles = 2200;
  pari.Add(head);
  pari.Add(
      Eyes(kFace, kBody.HeadFrame(),
           {.white = Rgb(0x8A929C), .iris = Rgb(0x101216), .irisRadius = 0.78F, .bloodshot = 0}));
  pari.Add(LongHair());
  Piece gown = kBody.Gown(kHem, 13, 0.8F, PaintGown);
  gown.triangles = 2200;
  pari.Add(gown);
  pari.Add(kBody.BareArms(0.7F, PaintSkin));
  pari.AddPair(kBody.RightHand(1, PaintSkin));
  pari.Add(kBody.BareLegs(0.5F, PaintSkin));
  return pari;
}

}  // namespace Quorvale::Bake
