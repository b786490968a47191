// The two men who come looking for Ilvane, as they sat for their photographs.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

struct Sitter {
  Face face;
  Vec3 skin;
  Vec3 hair;
  Vec3 iris;
  Vec3 jacket;
  float beard;  // From stubble at 0.3 to full at 1.
  float fringe;
};

float BeardAt(Vec3 p, const Face& face) {
  const float cheekLine = -4.6F - 1.2F * Ramp(1.5F, 3.5F, p.x) + 5 * Ramp(4.5F, 7, p.x);
  const float lips = Patch(p, {0, face.MouthLine(0) - 0.3F, 9}, {3.3F, 1.5F, 3});
  return Ramp(0.7F, -0.7F, p.y - cheekLine) * Ramp(-14, -11, p.y) * Ramp(-0.5F, 1.5F, p.z) *
         Ramp(0.6F, 0.1F, lips);
}

// Positive above the hairline. Without the temples and the noise, the line is at -7 on the nape,
// 2.2 over the ears and 6.6 at the forehead. The skin's paint and the hair's relief share it, so
// they meet.
float AboveHairline(Vec3 p) {
  const float hairline = -7 + 9.2F * Ramp(-5, -1.5F, p.z) -
                         3.6F * Patch(RightHalf(p), {7, 0, 2}, {4, 9, 2}) +
                         4.4F * Ramp(2.5F, 6, p.z);
  return p.y - hairline + 1.6F * (Mottle(p, {0.7F, 3, 1}) - 0.5F);
}

Figure Bust(const Sitter& sitter) {
  Figure bust{.skeleton = {}};
  Piece head = Head(sitter.face, {}, [=](const Spot& spot) {
    const Vec3 p = RightHalf(spot.local);
    const float bristle = Mottle(spot.at, {0.09F, 0.3F, 0.09F});
    Coat coat = Skin(spot, sitter.skin, 0.05F);
    PaintFeatures(coat, spot, sitter.face, sitter.skin * 0.78F,
                  sitter.skin * Vec3(0.8F, 0.68F, 0.68F), sitter.hair * 0.7F);
    // The fine noise breaks the beard into bristles, and a heavier beard fills more of the gaps.
    // The scalp is darkened too, from 1.2 below the hairline, so that no pale skin shows at the
    // edge of the hair.
    coat.Stain(sitter.hair * 0.8F, BeardAt(p, sitter.face) * sitter.beard * 2.2F * bristle +
                                       Ramp(-1.2F, 0.2F, AboveHairline(spot.local)));
    coat.roughness += 0.4F * BeardAt(p, sitter.face);
    return coat;
  });
  head.relief = [=](Vec3 p) {
    // Squared, so that stubble adds almost no thickness: 0.3 gives about 0.04, and a full beard
    // 0.4.
    return 0.4F * sitter.beard * sitter.beard * BeardAt(RightHalf(p), sitter.face);
  };
  bust.Add(head);
  bust.Add(Eyes(sitter.face, {}, {.iris = sitter.iris, .irisRadius = 0.6F}));
  // Not mirrored, because the fringe falls to one side. The sign of `fringe` sets both the side
  // and the tilt.
  bust.Add({.field = Field::Asymmetric()
                         .Ball({0, 3.4F, -0.8F}, {8, 8.9F, 10.3F})
                         .Ball({sitter.fringe, 8.2F, 3.4F}, {5.6F, 3, 5.6F}, 1.5F,
                               {0, 0, 5 * sitter.fringe}),
            .relief =
                [](Vec3 p) {
                  // Below the hairline the cap is sunk by 3, which hides it under the skin. That
                  // makes the edge of the hair without a trim.
                  return 0.16F * Folds({p.x + 0.4F * p.y, p.y, p.z}, {1.3F, 4, 7}) -
                         3 * Ramp(2.2F, -2, AboveHairline(p));
                },

            .paint = [=](const Spot& spot) { return Hair(spot, sitter.hair); },
            .cell = 0.2F});

  // The head stands at the origin here, so the negative leg lowers the torso until its neck meets
  // it.
  constexpr Body kBody{.leg = -74, .girth = 1.1F, .limbs = 1.15F};
  Field jacket = kBody.Torso(1.5F);
  kBody.AddArms(jacket, 0.7F, 1);
  // The collar, from the nape round the neck and down the chest, thinning as it goes. The mirror
  // makes the other half.
  jacket.Cord({{0, -12, -8},
               {5, -13, -6},
               {7, -15, -1.5F},
               {6, -19, 4},
               {2.5F, -24, 8},
               {0.6F, -32, 11.5F}},
              2.4F, 0.9F, 0.5F);

  bust.Add({.field = jacket,
            .relief =
                [](Vec3 p) {
                  return 0.3F * Folds(p, {5, 14, 5});
                },

            .paint = [=](const Spot& spot) { return Cloth(spot, sitter.jacket, 0.3F); },
            .cell = 0.3F});
  return bust;
}

}  // namespace

Figure Ravik() {
  return Bust({.face = {.jaw = 1.08F,
                        .gaunt = 0.3F,
                        .brow = 1.05F,
                        .frown = 0.4F,
                        .nose = 1.1F,
                        .lidsApart = 0.39F,
                        .neck = 5.2F},
               .skin = Rgb(0xA0704E),
               .hair = Rgb(0x17130F),
               .iris = Rgb(0x3A2210),
               .jacket = Rgb(0x2A3038),
               .beard = 1,
               .fringe = -1});
}

Figure Velko() {
  Figure velko = Bust({.face = {.length = 1.02F, .gaunt = 0.48F, .frown = 0.1F, .lidsApart = 0.41F},
                       .skin = Rgb(0xC49A7E),
                       .hair = Rgb(0x382A1C),
                       .iris = Rgb(0x4E6A70),
                       .jacket = Rgb(0x3A3628),
                       .beard = 0.42F,
                       .fringe = 1.3F});
  Field spectacles;
  // The path goes once round a lens, back to its first point, and on to x = 0 as half of the
  // bridge. Mirrored, the halves join there. The second cord is the arm that runs back to the ear.
  spectacles
      .Cord({{1.1F, 0.9F, 9.9F},
             {3.2F, 1.4F, 9.9F},
             {5.6F, 1.1F, 9.3F},
             {5.5F, -0.9F, 9.3F},
             {4.5F, -1.8F, 9.6F},
             {2.2F, -1.8F, 9.9F},
             {1.3F, -0.8F, 10},
             {1.1F, 0.9F, 9.9F},
             {0, 0.8F, 10}},
            0.12F, 0.11F, 0.05F)
      .Cord({{5.6F, 1, 9.3F}, {7, 1, 6}, {7.5F, 1.2F, 0}}, 0.12F, 0.12F);
  velko.Add({.field = spectacles, .paint = Plain(Rgb(0x1A1410), 0.3F), .cell = 0.1F});
  return velko;
}

}  // namespace Quorvale::Bake
