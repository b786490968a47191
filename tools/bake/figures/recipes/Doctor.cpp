// The surgeon: too tall, starved, and his own patient. He has cut away his lips and eyelids.
#include "bake/figures/clay/Body.h"
#include "bake/figures/clay/Head.h"
#include "bake/figures/clay/Paints.h"
#include "bake/figures/recipes/Recipes.h"

namespace Quorvale::Bake {
namespace {

constexpr Body kBody{.leg = 106,
                     .torso = 58,
                     .neck = 25.5F,
                     .arm = 72,
                     .shoulders = 21,
                     .girth = 1.08F,
                     .limbs = 0.95F,
                     .head = 1.13F,
                     .hand = 1.22F,
                     .fingers = 1.4F,
                     .foot = 1.15F};
constexpr Face kFace{.length = 1.14F,
                     .jaw = 0.95F,
                     .gaunt = 1,
                     .brow = 1.3F,
                     .frown = 1.35F,
                     .nose = 0,
                     .eye = 1.15F,
                     .lidsApart = 0.7F,
                     .neck = 4.1F,
                     .maw = 1.65F,
                     .grin = 1};
constexpr Vec3 kSkinTone = Rgb(0xA4A8A6);
constexpr Vec3 kTheaterGreen = Rgb(0x3E504E);
// Shared by the apron's outline, its paint and the gown's relief, so the belt, its shadow and the
// pinch in the cloth stay at one height.
constexpr float kWaist = 121;

Coat PaintFace(const Spot& spot) {
  // Folded onto one side, so what is painted from `p` appears on both halves of the face. What
  // uses `spot.local` stays on one side.
  const Vec3 p = RightHalf(spot.local);
  Coat coat = Skin(spot, kSkinTone, 1);
  // The noise is stretched ten times wider than it is high, which gives level lines, kept to the
  // forehead and the outer eyes.
  const float furrows = Threads(spot.at, {9, 0.9F, 9}, 0.09F) *
                        (Patch(p, {0, 3.5F, 8}, {7, 3, 5}) + Patch(p, {3.6F, -1.6F, 7}, {4, 2, 4}));
  // Stretched the other way for upright lines, between the brows and around the mouth.
  const float scowl = Threads(spot.at, {0.8F, 8, 8}, 0.1F) *
                      (Patch(p, {0, 2, 9}, {2, 3, 3}) + Patch(p, {0, -7.5F, 8}, {5, 6, 5}));
  // One pair of masks both sinks the skin and darkens it, so each wrinkle has its shade in its own
  // groove.
  coat.height -= 0.07F * (furrows + scowl);
  coat.Stain(Rgb(0x38302E),
             0.5F * (furrows + scowl) + 0.9F * Patch(p, {5, -6, 4.5F}, {3.5F, 4.5F, 4.5F}) +
                 0.6F * Patch(p, {6.5F, 2, 4}, Vec3(3.5F)) + 0.55F * Ramp(-11, -15, p.y));
  const float weeping =
      Ramp(0.48F, 0.6F, Mottle(spot.at, {0.55F, 9, 4})) * Patch(p, {3.2F, -2, 7}, {2.6F, 5, 5});
  coat.Stain(Rgb(0x241414), 0.85F * weeping);
  PaintFeatures(coat, spot, kFace, Rgb(0x171114), Rgb(0x2E1210), Rgb(0x5A5048));
  // The side of the cheek faces along x, so this seam is drawn in depth and height instead.
  // Without the limit on x it would also cross the front of the face.
  if (p.x > 4) Suture(coat, {p.z, p.y}, {4.6F, -5.6F}, {1.2F, -2.4F}, 0.9F);
  // These are drawn in x and y alone, so without the test on z they would show through on the back
  // of the head.
  if (p.z > 0) {
    Suture(coat, spot.local, {-1.6F, 6}, {-3, 1.9F}, 0.8F);
    Suture(coat, spot.local, {-3.9F, -1.8F}, {-4.3F, -4}, 0.8F);
    Suture(coat, spot.local, {-4, -15}, {4, -16.5F}, 1.1F);
  }
  Bloody(coat, spot, 0.62F * Patch(p, {0, -12, 7}, {6, 7, 9}));
  return coat;
}

// Negative on the apron, which has a bib above the waist and two straps.
float OutsideApron(Vec3 p) {
  // The half width is 11 at the bib from 146 up, 20 at the waist and 24 from 60 down. At x = 22 in
  // front, a point at height 60 is therefore 2 inside, while one at 150 is 11 outside.
  const float halfWidth = 11 + 9 * Ramp(146, kWaist, p.y) + 4 * Ramp(kWaist, 60, p.y);
  const float panel = std::max({std::abs(p.x) - halfWidth, p.y - 159, -p.z});
  // With no test on z, the straps run over the shoulders and down the back to 150. They start
  // below the bib's top at 159, so they join it.
  const float straps = std::max(std::abs(std::abs(p.x) - 9.8F) - 1.1F, 150 - p.y);
  // The belt also goes round the back. The limit of 24 keeps it from marking anything farther out
  // at the same height.
  const float belt = std::max(std::abs(p.y - kWaist) - 1.3F, std::abs(p.x) - 24);
  // The least of the three is negative when a point is in any of them, which joins the shapes into
  // one.
  return std::min({panel, straps, belt});
}

Coat PaintGown(const Spot& spot) {
  const float outside = OutsideApron(spot.at);
  Coat coat = Cloth(spot, outside < 0 ? Rgb(0x8E8E86) : kTheaterGreen, 1);

  // A dark line just beyond the apron's edge, as the shadow it throws on the gown. The belt needs
  // its own line next, because where it crosses the panel the joined outline has no edge.
  coat.color *= 1 - 0.6F * Ramp(1.2F, 0, std::abs(outside - 0.4F));
  coat.color *= 1 - 0.45F * Ramp(0.6F, 0, std::abs(std::abs(spot.at.y - kWaist) - 1.3F));
  const float splashed = 0.3F + 0.42F * Patch(spot.at, {2, 112, 14}, {26, 60, 30}) +
                         0.3F * Patch(spot.at, {0, 160, 12}, {9, 22, 12});
  Bloody(coat, spot, outside < 0 ? splashed : splashed - 0.12F);
  return coat;
}

Piece Gown() {
  Piece gown = kBody.Gown(48, 6, 0.5F, PaintGown);
  gown.field.Ball(kBody.OnSpine(0.95F, 0, -8), {10, 11, 8}, 5);
  // The capture copies the old relief before the new one replaces it. Calling `gown.relief` from
  // inside would make the function call itself without end.
  gown.relief = [folds = gown.relief](Vec3 p) {
    // The apron stands 0.6 proud and flattens the folds beneath it by about a third. The ramp is
    // centred on the same outline that the paint uses, so colour and step agree.
    const float apron = Ramp(0.6F, -0.6F, OutsideApron(p));
    const float rolledCuff = Ramp(0.4F, 0.43F, kBody.AlongArm(p)) * Ramp(35, 40, std::abs(p.x));
    return folds(p) * (1 - 0.35F * apron) + 0.6F * apron + rolledCuff -
           1.4F * Ramp(8, 0, std::abs(p.y - kWaist));
  };
  gown.triangles = 3600;
  gown.detail = 1.25F;
  return gown;
}

Piece Legs() {
  // Places a point by its height above the ground and its distance ahead of the ankle.
  const auto onFoot = [](float y, float z) { return Flattened(kBody.OnLeg(1)) + Vec3(0, y, z); };
  constexpr float kBootTop = 33;
  Field legs;
  kBody.AddLegs(legs, 0.36F, 1.3F);
  // The shaft of the boot, then its foot. The shaft's centre stops 5 below the boot top, as its
  // round end of radius 6.6 rises past it; the paint then draws the edge at 33.
  legs.Limb(onFoot(kBootTop - 5, -0.5F), 6.6F, onFoot(4, -1), 5.2F, 0.5F)
      .Limb(onFoot(6, 3), 5.3F, onFoot(2.8F, 17), 4.8F, 3);
  const auto paint = [](const Spot& spot) {
    const bool isBoot = spot.at.y < kBootTop;
    Coat coat = Cloth(spot, isBoot ? Rgb(0x2A2825) : kTheaterGreen * 0.8F, 1);
    if (isBoot) coat.roughness = 0.35F;
    Bloody(coat, spot, 0.2F);
    return coat;
  };
  // The folds die away between 14 and 6 above the ground, which leaves the foot of the boot
  // smooth, and the trim cuts the sole flat at height 0.
  return {.field = legs,
          .relief =
              [](Vec3 p) {
                return 0.4F * Folds(p, {12, 7, 12}) * Ramp(6, 14, p.y);
              },
          .trim = [](Vec3 p) { return -p.y; },
          .paint = paint,
          .triangles = 900,
          .detail = 0.7F};
}

Piece Glove() {
  Piece glove = kBody.RightHand(0.6F, [](const Spot& spot) {
    Coat coat{Rgb(0x8A8266) * (0.7F + 0.6F * Mottle(spot.at, 3)), 0.35F,
              0.1F * Folds(spot.local, {5, 1.2F, 5})};
    // The fingers point down the hand's y axis, so the blood thickens from the wrist at 2 to the
    // fingertips at -14.
    Bloody(coat, spot, 0.35F + 0.6F * Ramp(2, -14, spot.local.y));
    return coat;
  });
  // The cuff widens towards the elbow, from 2.3 to 3, and so stands clear of the wrist.
  glove.field.Limb({0, 1, 0}, 2.3F, {0, 8, 0}, 3, 0.8F);
  return glove;
}

void AddHeadwear(Figure& doctor) {
  const Frame head = kBody.HeadFrame();
  // The rim slopes up to the front: it lies at 5.2 where z is 10 and at -2 where z is -10. The
  // trim, the raised band and its dark stain all measure from it.
  const auto aboveRim = [](Vec3 p) { return p.y - 1.6F - 0.36F * p.z; };
  doctor.Add({.field = Field()
                           .Ball({0, 3.4F, -0.6F}, {7.7F, 8.6F, 10.1F})
                           .Ball({0, 7.4F, 0.6F}, {6.4F, 4.6F, 8.2F}, 1.5F),
              .frame = head,
              .relief =
                  [=](Vec3 p) {
                    return 0.22F * Folds(p, {3, 8, 3}) * Ramp(1.5F, 4, aboveRim(p)) +
                           0.25F * Ramp(1.9F, 1.6F, aboveRim(p));
                  },
              .trim = [=](Vec3 p) { return -aboveRim(p); },
              .paint =
                  [=](const Spot& spot) {
                    Coat coat = Cloth(spot, kTheaterGreen, 1);
                    coat.Stain(Rgb(0x1E1712), Ramp(1.85F, 1.7F, aboveRim(spot.local)));
                    Bloody(coat, spot, 0.18F);
                    return coat;
                  },
              .binding = RigidTo("Head"),
              .cell = 0.3F,
              .triangles = 500,
              .detail = 1.8F});

  // The mirror has a frame of its own, with its face along z, so its shape and paint can be plain
  // circles however it is tilted on the brow.
  const Frame mirror{.origin = head.ToFigure({2.6F, 7.2F, 9.9F}), .rotation = Euler(-12, 14, 0)};
  doctor.Add({.field = Field()
                           .Ball({}, {4.6F, 4.6F, 0.9F})
                           .Limb({0, -1.5F, -0.6F}, 0.8F, {0, -1.5F, -3}, 0.8F)
                           .Hollow({0, 0, 0.9F}, {4.2F, 4.2F, 0.8F}, 0.15F),
              .frame = mirror,
              .paint =
                  [](const Spot& spot) {
                    const float radius = glm::length(Vec2(spot.local));
                    // About 1 along the diagonal x = y and 0 across it, since 1.42 is close to the
                    // root of 2. The sixth power narrows this to two opposite streaks, and the
                    // 0.01 avoids dividing by zero at the centre.
                    const float sheen = std::pow(
                        std::abs(spot.local.x + spot.local.y) / (1.42F * radius + 0.01F), 6.0F);
                    Coat coat{Rgb(0xA8B0B0) * (0.4F + 0.6F * sheen), 0.15F};
                    coat.Stain(Rgb(0x3A2E20),
                               Ramp(0.52F, 0.7F, Mottle(spot.at, 1.6F) + 0.03F * radius - 0.08F))
                        .Stain(Rgb(0x141210), Ramp(3.9F, 4.05F, radius) +
                                                  Ramp(0.7F, 0.55F, radius) +
                                                  Ramp(0, -0.2F, spot.local.z));
                    return coat;
                  },
              .binding = RigidTo("Head"),
              .cell = 0.14F,
              .triangles = 300,
              .detail = 2.5F});
}

}  // namespace

Figure Doctor() {
  Figure doctor{.skeleton = kBody.Bones(), .textureSize = 1536};
  Piece head = Head(kFace, kBody.HeadFrame(), PaintFace);

  // The skull is cut on the slope of the cap's rim but 2.4 higher, so the cap hides the edge.
  // Change both slopes together.
  head.trim = [](Vec3 p) { return std::max(p.y - 4 - 0.36F * p.z, -21 - p.y); };
  head.detail = 5;
  doctor.Add(head);
  doctor.Add(Eyes(kFace, kBody.HeadFrame(),
                  {.white = Rgb(0x7C765E),
                   .iris = Rgb(0xB8C2BA),
                   .irisRadius = 0.4F,
                   .pupilRadius = 0.1F,
                   .bloodshot = 0.8F,
                   .glows = true}));
  AddTeeth(doctor, kFace, kBody.HeadFrame(), 0.15F);
  AddHeadwear(doctor);
  doctor.Add(Gown());
  // The arms start at 0.35, inside the sleeve, whose rolled cuff is at 0.4. The blood increases
  // from that cuff to the wrist.
  doctor.Add(kBody.BareArms(0.35F, [](const Spot& spot) {
    Coat coat = Skin(spot, kSkinTone, 1);
    Bloody(coat, spot, 0.7F * Ramp(0.4F, 1, kBody.AlongArm(spot.at)));
    return coat;
  }));
  doctor.AddPair(Glove());
  doctor.Add(Legs());
  return doctor;
}

}  // namespace Quorvale::Bake
