// One of those who were wheeled down to the basement, still in the gown and with the head half
// bandaged.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 92,
                     .torso = 51,
                     .neck = 22,
                     .arm = 61,
                     .shoulders = 16.5F,
                     .girth = 0.88F,
                     .limbs = 0.78F,
                     .hand = 0.98F,
                     .fingers = 1.25F};
constexpr Face kFace{.length = 1.05F,
                     .jaw = 0.9F,
                     .gaunt = 0.95F,
                     .brow = 0.9F,
                     .frown = 0.7F,
                     .nose = 0.6F,
                     .eye = 1.3F,
                     .lidsApart = 0.95F,
                     .neck = 3.8F,
                     .maw = 1.35F};
constexpr Vec3 kSkinTone = Rgb(0x868E8E);

Coat PaintSkin(const Spot& spot) {
  Coat coat = Skin(spot, kSkinTone, 1);
  Bloody(
      coat, spot,
      0.2F + 0.65F * Ramp(0.7F, 1.2F, kBody.AlongArm(spot.at)) * Ramp(30, 40, std::abs(spot.at.x)));
  return coat;
}

// The sign picks bandage (above zero) or skin, and PaintHead and the head's relief both use it, so
// colour and thickness change along one line. Where the z ramp gives 1, the edge climbs from y =
// -4.25 at x = -4.5 to y = 2.9 at x = 1, and the clamp holds it level beyond those.
float AboveBandageEdge(Vec3 p) {
  return p.y - 1.6F - 1.3F * std::clamp(p.x, -4.5F, 1.0F) * Ramp(-2, 5, p.z);
}

Coat PaintHead(const Spot& spot) {
  const Vec3 p = spot.local;
  if (AboveBandageEdge(p) > 0) {
    // Splits the cloth into windings 2.2 high, bent by the sine. The fraction climbs from 0 to 1
    // and drops back, so the added height makes a step where the next winding starts, and the dark
    // first quarter shades that step.
    const float turn = glm::fract((p.y - 0.5F * p.x * std::sin(p.y * 0.5F)) / 2.2F);
    Coat coat = Cloth(spot, Rgb(0x96948A) * (0.6F + 0.4F * Ramp(0, 0.25F, turn)), 1);
    coat.height += 0.15F * turn;
    Bloody(coat, spot, 0.3F + 0.7F * Patch(p, {-3.2F, -0.5F, 8}, {4, 5, 5}));
    return coat;
  }
  Coat coat = Skin(spot, kSkinTone, 1);
  PaintFeatures(coat, spot, kFace, Rgb(0x1E161A), Rgb(0x3A0E0C), Rgb(0x30302C));
  Bloody(coat, spot, 0.2F + 0.6F * Patch(p, {0, -11, 7}, {7, 10, 10}));
  return coat;
}

Coat PaintGown(const Spot& spot) {
  Coat coat = Cloth(spot, Rgb(0x74868E), 1);
  // Distance from the centre of a diagonal cell, 0 to about 0.71. Dots are darkest within 0.1 and
  // gone by 0.18.
  const float check =
      glm::length(glm::fract(Vec2(spot.at.x + spot.at.y, spot.at.x - spot.at.y) / 5.0F) - 0.5F);
  coat.color *= 1 - 0.35F * Ramp(0.18F, 0.1F, check);
  Bloody(coat, spot, 0.28F + 0.7F * Patch(spot.at, {-2, 128, 10}, {14, 40, 18}));
  return coat;
}

}  // namespace

Figure Patient() {
  Figure patient{.skeleton = kBody.Bones()};
  // Head, eyes and teeth must share kFace and the same head frame, or they would no longer fit
  // each other.
  Piece head = Head(kFace, kBody.HeadFrame(), PaintHead);
  head.relief = [](Vec3 p) {
    return Ramp(-0.15F, 0.15F, AboveBandageEdge(p)) *
           (0.3F + 0.9F * Patch(p, {-3.1F, 0, 8}, {3, 3, 4}));
  };

  patient.Add(head);
  patient.Add(Eyes(kFace, kBody.HeadFrame(),
                   {.white = Rgb(0xB4B8AC),
                    .iris = Rgb(0xC8D0CC),
                    .pupilRadius = 0.06F,
                    .bloodshot = 0.4F,
                    .glows = true}));
  AddTeeth(patient, kFace, kBody.HeadFrame(), 0.35F);
  Piece gown = kBody.Gown(54, 4, 0.28F, PaintGown);
  gown.triangles = 2000;
  patient.Add(gown);
  patient.Add(kBody.BareArms(0.15F, PaintSkin));
  patient.AddPair(kBody.RightHand(0.6F, PaintSkin));
  patient.Add(kBody.BareLegs(0.36F, PaintSkin));
  return patient;
}

}  // namespace Quorvale::Bake
