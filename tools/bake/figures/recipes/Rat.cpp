// A big, greasy sewer rat.
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Vec3 kBareSkin = Rgb(0x9A7068);

Coat PaintFur(const Spot& spot) {
  const Vec3 p = RightHalf(spot.at);
  const float tuft = Mottle(spot.at, {0.35F, 0.35F, 2});
  Coat coat{Rgb(0x403A36) * (0.2F + 1.6F * tuft), 0.85F, 0.25F * tuft};
  // The terms follow the shapes sculpted below: the tail behind z = -9, the paws under y = 1.5,
  // the nose tip past z = 13.4 and the ear around its ball at z = 8. Move one of those and its
  // term must move too.
  const float bare = Ramp(-9, -11.5F, p.z) + Ramp(1.5F, 0.9F, p.y) + Ramp(13.4F, 14.2F, p.z) +
                     Patch(p, {2.2F, 7.6F, 8}, Vec3(1.7F));
  // The dirty underside goes on first, so that bare skin covers it. The sine rings the skin about
  // every 0.7 units, between 0.65 and 0.95 of its colour.
  return coat.Stain(Rgb(0x7A7060), 0.6F * Ramp(0, -0.8F, spot.normal.y))
      .Stain(kBareSkin * (0.8F + 0.15F * std::sin(9 * p.z)), bare);
}

}  // namespace

Figure Rat() {
  Figure rat{.skeleton = {}, .textureSize = 256};
  Skeleton& bones = rat.skeleton;
  // A bone names its parent, and parents are added before their children here.
  bones.Add("Hips", "", {0, 5, -3}, {0, 5, -6}, 4);
  bones.Add("Chest", "Hips", {0, 5, 0}, {0, 5, 4}, 3.4F);
  bones.Add("Head", "Chest", {0, 5.4F, 7}, {0, 4.5F, 13}, 2.8F);
  // The tail bones meet at {0, 2, -17}, which is also a point of the tail's cord below, so the
  // joint lies inside the flesh.
  bones.Add("Tail", "Hips", {0, 4, -9.5F}, {0, 2, -17}, 1.5F);
  bones.Add("TailTip", "Tail", {0, 2, -17}, {0, 1, -30}, 1.5F);
  bones.AddPair("Foreleg", "Chest", {2.3F, 3.4F, 4}, {2.3F, 0.5F, 5}, 1.3F);
  bones.AddPair("Hindleg", "Hips", {3.2F, 3.4F, -4.5F}, {3.2F, 0.5F, -4.5F}, 1.8F);

  Field body;
  body.Ball({0, 5.2F, -3.5F}, {4, 4, 6.2F})
      .Ball({0, 4.8F, 3}, {3, 3, 5}, 2)
      .Limb({0, 5.4F, 8.5F}, 2.3F, {0, 4.2F, 13.8F}, 0.6F, 1.5F)
      .Ball({2.1F, 7.5F, 8}, {1.1F, 1.3F, 0.4F}, 0.3F, {0, 30, 0})
      .Cord({{0, 4, -9}, {0, 2, -17}, {0, 1, -24}, {0, 1, -31}}, 0.85F, 0.25F, 0.4F)
      .Cord({{2.2F, 3.4F, 4}, {2.3F, 0.6F, 4.4F}, {2.3F, 0.4F, 6}}, 0.8F, 0.4F, 0.6F)
      .Ball({3, 3.4F, -4.5F}, {1.5F, 2.4F, 2.6F}, 0.8F)
      .Cord({{3.2F, 2, -6}, {3.2F, 0.5F, -6}, {3.4F, 0.4F, -2.8F}}, 0.7F, 0.45F, 0.4F);
  rat.Add({.field = body, .paint = PaintFur, .cell = 0.2F, .triangles = 800});
  // The eye is a piece of its own, tied to the bone called "Head". Its radius of 0.4 spans eight
  // cells of 0.1, but would span just four of the body's.
  rat.Add({.field = Field().Ball({1.45F, 5.9F, 10.7F}, Vec3(0.4F)),
           .paint = Plain(Rgb(0x802418), 0.1F),
           .binding = RigidTo("Head"),
           .cell = 0.1F,
           .triangles = 32,
           .glows = true});
  return rat;
}

}  // namespace Quorvale::Bake
