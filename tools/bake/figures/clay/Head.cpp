/*
 * Sculpts a head from the proportions in `Face` and supplies its eyes, teeth and facial colouring.
 * The skull comes first, and the eyes, nose and mouth are then carved into that same field.
 * Eyeballs and teeth are separate pieces that sit in the openings left for them. Sculpting,
 * skinning and painting all take the eye position and mouth line from `Face`, so a change there
 * moves them together.
 */
#include "bake/figures/clay/Head.h"

#include "bake/common/Noise.h"
#include "bake/figures/clay/Paints.h"

namespace Quorvale::Bake {
namespace {

// Heights on the face below the eyes are scaled by `down`, while the base of the neck stays put so
// that it still meets the body.
Field Skull(const Face& face) {
  const float down = face.length;
  const float gaunt = face.gaunt;
  const Vec3 jawCorner{4.5F * face.jaw, -7.4F * down, 1.4F};
  // At the default `gaunt` of 0.3 this is 2.44. It is used as a radius, so `gaunt` has to stay
  // below about 1.4.
  const float cheek = 3.1F - 2.2F * gaunt;
  Field head;
  head.Ball({0, 3, -0.8F}, {7.2F, 8, 9.4F})
      .Ball({0, 3.8F, 3.2F}, {5.8F, 5.2F, 5.7F}, 1.5F)
      .Ball({0, -3.3F * down, 3.2F}, {5.8F - gaunt, 5.4F * down, 5.3F}, 1.5F)
      .Ball({0, -7.4F * down, 3.6F}, {3.9F * face.jaw, 3.2F * down, 4}, 1.5F)
      .Limb({5.4F, -2.5F, 0.4F}, 1, jawCorner, 1.1F, 1.5F)
      .Limb(jawCorner, 1.1F, {1.2F, -9.8F * down, 6.4F}, 1.2F, 1.6F)
      .Ball({0, -9.9F * down, 7.1F}, {2.1F, 1.5F, 1.6F}, 1)
      .Ball({0, -6.6F * down, 6.5F}, {3, 2.8F * down, 2.9F}, 1.4F)
      .Limb({4.3F, -2.2F, 6.1F}, 1.35F, {6.1F, -1.3F, 1.5F}, 0.8F, 2.2F - 1.1F * gaunt)
      .Ball({2.9F, -4.6F * down, 5.1F}, Vec3(cheek), 1.4F)
      .Hollow({8.1F, 2, 4.2F}, {1.2F + gaunt, 2.6F, 2.6F}, 1.5F)
      .Hollow({8.8F - 2.6F * gaunt, -5.9F * down, 6}, {2.2F, 2.9F, 2.9F}, 1.5F);
  // Added after the temple and cheek hollows, so those do not bite into the neck or ears. A gaunt
  // neck gets a thicker cord down its side with less blending, which makes it stand out.
  head.Limb({0, -4, -2}, face.neck * 0.94F, {0, -21, -3.6F}, face.neck * 1.05F, 1.6F)
      .Limb({face.neck - 0.2F, -4, -2}, 1, {1.3F, -19, face.neck - 3.9F}, 0.5F + 0.4F * gaunt,
            1.7F - gaunt)
      .Ball({0, -22, -2.6F}, Vec3(1.7F, 1, 1.5F) * face.neck, 2)
      .Ball({0, -13.5F * down, face.neck - 3.8F}, Vec3(0.6F + gaunt), 1.2F)
      .Ball({7.4F, -1.3F, -0.6F}, {0.55F, 2.9F, 1.7F}, 0.5F, {-12, -24, -8})
      .Hollow({7.85F, -0.9F, -0.4F}, {0.5F, 2, 1.15F}, 0.2F, {-12, -24, -8})
      .Hollow({7.4F, -1.9F, 0.1F}, Vec3(0.7F), 0.2F);
  return head;
}

// Order matters: the socket is scooped out, the brow laid over it, then a ball 0.2 larger than the
// eyeball fills it as lids, and the last cut opens the slit. At a `frown` of 1 the brow's inner
// end drops from 1.9 to 1.35 while the outer rises from 2.1 to 2.4.
void SculptEyes(Field& head, const Face& face) {
  const Vec3 eye = face.Eye();
  head.Hollow({3.1F, 0, 9.3F}, {2.1F, 1.2F + 0.8F * face.gaunt, 1.4F + 1.4F * face.gaunt},
              1.3F - 0.6F * face.gaunt)
      .Limb({1.1F, 1.9F - 0.55F * face.frown, 8.2F}, 0.85F * face.brow,
            {4.6F, 2.1F + 0.3F * face.frown, 6.7F}, 0.7F * face.brow, 1)
      .Ball(eye, Vec3(face.eye + 0.2F), 0.45F)
      .Hollow(eye + Vec3(0, 0, face.eye * 0.7F), {face.eye * 1.15F, face.lidsApart, face.eye},
              0.12F, {0, 8, 4 + 9 * face.frown});
}

void SculptNose(Field& head, const Face& face) {
  const float base = -3.8F * face.length;
  // Mirrored, this groove is a single gap at the top that spreads into two towards the bottom.
  // Only exactly 0 selects it; a tiny `nose` still gets flesh about 0.55 wide.
  if (face.nose == 0) {
    head.Limb({0, 0.6F, 8.2F}, 0.6F, {0, -1.5F, 9}, 0.7F, 0.7F)
        .Groove({0.1F, -2.1F, 9.2F}, 0.42F, {0.6F, base + 0.3F, 8.6F}, 0.8F, 0.25F);
    return;
  }
  const float width = 0.55F + 0.45F * face.nose;
  head.Limb({0, 0.4F, 8.1F}, 0.5F, {0, base + 0.45F, 8.7F + 1.6F * face.nose}, 0.85F * width, 0.9F)
      .Ball({1.1F * width, base, 9}, Vec3(0.75F, 0.65F, 0.95F) * width, 0.4F)
      .Hollow({0.8F * width, base - 0.6F, 9.4F}, Vec3(0.36F, 0.4F, 0.55F) * width, 0.2F);
}

void SculptMouth(Field& head, const Face& face) {
  // Offsets are measured from the mouth line, so lips and gap bend with the grin.
  const auto at = [&](float x, float above, float z) {
    return Vec3(x, face.MouthLine(x) + above, z);
  };
  if (face.maw > 0) {
    // The second groove starts with the place and radius at which the first ends, which keeps the
    // gap even. A `grin` of 1 pulls its corner from x 3.2 to 4.9 and back from z 6.6 to 4.2. The
    // final hollow makes room behind for the teeth.
    head.Groove(at(0, 0, 9), face.maw, at(2.5F, 0, 7.8F), face.maw * 0.85F, 0.3F)
        .Groove(at(2.5F, 0, 7.8F), face.maw * 0.85F,
                at(3.2F + 1.7F * face.grin, 0, 6.6F - 2.4F * face.grin), 0.5F, 0.3F)
        .Hollow(at(0, 0, 5.4F), {3.3F, 1.3F, 4.2F}, 0.3F);
    return;
  }
  const float corner = 2.4F * face.length;
  // The lips go on before the groove that parts them, as a cut spares whatever is added later.
  head.Limb(at(0, 0.3F, 9.2F), 0.4F, at(corner, 0, 8.2F), 0.16F, 0.35F)
      .Limb(at(0, -0.4F, 9.05F), 0.48F, at(corner - 0.2F, -0.1F, 8.2F), 0.16F, 0.35F)
      .Groove(at(0, 0, 9.7F), 0.14F, at(corner, 0, 8.55F), 0.12F, 0.12F);
}

Binding Hinged(const Face& face, const Frame& frame) {
  // Captures copies, so the binding may outlive the face and frame it was made from.
  return [=](const Skeleton& skeleton, Vec3 point) {
    const Vec3 p = frame.ToLocal(point);
    // The line climbs with the square of x, so x is capped at 5 to stop a grin from lifting it far
    // up the sides of the head.
    const float line = face.MouthLine(std::min(std::abs(p.x), 5.0F));
    // The change from head to jaw is sharp at the lips, 0.4 either side of the line, and widens to
    // 2.4 towards the hinge so that the cheeks stretch.
    const float stretch = 0.4F + 2 * Ramp(5, 1, p.z);
    const float jaw = Ramp(line + stretch, line - stretch, p.y) * Ramp(-2.5F, 2.5F, p.z);
    const Weights head = Blend(skeleton.Only("Head"), skeleton.Only("Jaw"), jaw);
    // The forward term separates chin from neck at equal height. With `length` 1 and y -9.9, the
    // chin at z 7.1 gives -3.5 and follows head and jaw fully, while the nape at z -2 gives -11.7
    // and mostly follows the nearest bones.
    return Blend(skeleton.Near(point), head,
                 Ramp(-12.5F * face.length, -7 * face.length, p.y + 0.9F * p.z));
  };
}

}  // namespace

Piece Head(const Face& face, const Frame& frame, Paint paint) {
  Field head = Skull(face);
  SculptEyes(head, face);
  SculptNose(head, face);
  SculptMouth(head, face);
  // The cell is scaled with the frame because it is a size in the figure's units, not the head's
  // own.
  return {.field = head,
          .frame = frame,
          .paint = std::move(paint),
          .binding = Hinged(face, frame),
          .cell = 0.17F * frame.scale,
          .triangles = 3200,
          .detail = 4};
}

Piece Eyes(const Face& face, const Frame& frame, const EyeLook& look) {
  const auto paint = [=](const Spot& spot) {
    const Vec3 p = RightHalf(spot.local) - face.Eye();
    // Distance from the eye's axis, seen from the front. Everything behind the centre counts as
    // the rim.
    const float radius = p.z > 0 ? glm::length(Vec2(p)) : face.eye;
    // Sampling by direction and radius makes the streaks run outward from the pupil. The 0.01
    // avoids a division by zero at the centre.
    const float fibres = Mottle({Vec2(p) / (radius + 0.01F), radius}, 0.25F);
    Coat coat{look.white, 0.12F};
    // Later stains cover earlier ones. With an iris radius of 0.56 the dark tone fills it and
    // fades out by 0.63, and the lighter tone is full only within 0.42, which leaves a dark ring.
    coat.Stain(Rgb(0x7A1410), look.bloodshot * (Ramp(0.45F, 1.2F, radius / face.eye) +
                                                0.7F * Threads(spot.at, Vec3(0.6F), 0.03F)))
        .Stain(look.iris * 0.2F, Ramp(0.07F, 0, radius - look.irisRadius))
        .Stain(look.iris * (0.5F + fibres), Ramp(0, -0.14F, radius - look.irisRadius))
        .Stain(Vec3(0.01F), Ramp(0.04F, 0, radius - look.pupilRadius));
    // Nothing shades an eye that glows, so the shadow of its lids is painted in.
    if (look.glows) coat.color *= 1 - 0.8F * Ramp(0.4F, 1, radius / face.eye);
    return coat;
  };
  // The default symmetric field turns one ball into both eyes. The trim keeps the front and 0.2
  // behind the centre, as the rest is hidden in the head.
  return {.field = Field().Ball(face.Eye(), Vec3(face.eye)),
          .frame = frame,
          .trim = [eye = face.Eye()](Vec3 p) { return eye.z - 0.2F - p.z; },
          .paint = paint,
          .binding = RigidTo("Head"),
          .cell = 0.08F,
          .triangles = 200,
          .detail = 10,
          .glows = look.glows};
}

void AddTeeth(Figure& figure, const Face& face, const Frame& frame, float point) {
  constexpr int kTeeth = 16;
  constexpr float kShareMissing = 0.07F;
  // One run of dice serves both rows, so an extra or missing draw changes all the teeth after it.
  Dice dice(kTeeth);
  for (const float up : {1.0F, -1.0F}) {
    const float crown = face.maw * (up > 0 ? 0.85F : 0.7F);
    Field row = Field::Asymmetric();
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
      // Spreads the teeth from -85 to 85 degrees around an arch that is slightly deeper for the
      // upper row.
      const float turn = 170 * (static_cast<float>(tooth) / (kTeeth - 1) - 0.5F);
      Vec3 bite =
          Euler(0, turn, 0) * kForward * Vec3(2.8F, 0, 3.3F + 0.12F * up) + Vec3(0, 0, 5.2F);
      bite.y = face.MouthLine(bite.x);
      const Vec3 root = bite + Vec3(0, up * crown, 0);
      // With `point` 0 a tooth stops 0.36 short of the mouth line. With 1 it passes the line by
      // 0.24, so fangs interlock.
      const Vec3 tip = bite + Vec3(0, up * (0.36F - 0.6F * point), 0) +
                       dice.Within(Vec3(0.17F, 0.26F + 0.25F * point, 0.25F));
      // The gum is added even where the tooth is missing, so the row has no break.
      row.Ball(root + Vec3(-0.06F * root.x, up * 0.55F, -0.2F), {0.48F, 0.8F, 0.48F}, 0.3F);
      if (dice.Roll() > kShareMissing)
        row.Limb(root, 0.27F, tip, dice.Roll(0.26F, 0.36F) * (1 - 0.75F * point));
    }
    const auto paint = [=](const Spot& spot) {
      // 0 at the height of the root and negative towards the tip, so stains thicken at the gum.
      const float toGum = std::abs(spot.local.y - face.MouthLine(spot.local.x)) - crown;
      Coat coat{Rgb(0xB8AE90) * (0.3F + 1.3F * Mottle(spot.at, {0.6F, 3, 0.6F})), 0.38F};
      coat.Stain(Rgb(0x3E2E1C), 0.85F * Ramp(-1.1F, 0, toGum) + spot.shut * 0.5F)
          .Stain(Rgb(0x3A1E1C) * (2 * Mottle(spot.at, 0.7F)), Ramp(-0.2F, -0.05F, toGum))
          .Stain(Rgb(0x140404),
                 Ramp(3, 2.6F, glm::length((spot.local - Vec3(0, 0, 5.2F)) * Vec3(1.18F, 0, 1))));
      return coat;
    };
    figure.Add({.field = row,
                .frame = frame,
                .paint = paint,
                .binding = RigidTo(up > 0 ? "Head" : "Jaw"),
                .cell = 0.08F,
                .triangles = 800,
                .detail = 4.5F});
  }
}

// Works on a coat that already has its base colour, and later stains cover earlier ones. Shapes
// use the mirrored point, while the ragged edge of a maw uses `spot.at` so that the two sides
// differ.
void PaintFeatures(Coat& coat, const Spot& spot, const Face& face, Vec3 sockets, Vec3 lips,
                   Vec3 brows) {
  const Vec3 p = RightHalf(spot.local);
  const float front = Ramp(2, 5, p.z);
  // An arch that a frown lowers mainly at its inner end: at x 1 it falls from 1.95 to 1.45, at x 3
  // only from about 2.21 to 2.15.
  const float browLine = 1.95F - 0.5F * face.frown + (0.3F + 0.22F * face.frown) * (p.x - 1) -
                         0.085F * (p.x - 1) * (p.x - 1);
  const float browHairs =
      Ramp(0.5F, 0.1F, std::abs(p.y - browLine)) * Ramp(0.7F, 1.3F, p.x) * Ramp(5.8F, 4.2F, p.x);
  // The lids reach 0.2 beyond the eyeball, so the second stain, gone at that distance, darkens
  // just their cut edges.
  coat.Stain(sockets,
             (0.85F + 0.45F * face.gaunt) * Patch(p, face.Eye() + Vec3(0, -0.3F, 0.6F),
                                                  Vec3(3, 2.7F, 4) * (0.9F + 0.35F * face.gaunt)))
      .Stain(sockets * 0.3F, Ramp(0.2F, 0.08F, Distance(p, face.Eye()) - face.eye))
      .Stain(brows, front * browHairs * 1.7F * Mottle(p, {0.6F, 0.15F, 1}));

  const float fromMouth = std::abs(p.y - face.MouthLine(p.x));
  if (face.maw > 0) {
    const float edge = face.maw * (1 - 0.028F * p.x * p.x) + 2 * (Mottle(spot.at, 1.2F) - 0.5F);
    const float within = front * Ramp(4.4F + 1.7F * face.grin, 3.4F + 1.7F * face.grin, p.x);
    coat.Stain(lips, within * Ramp(edge + 1.3F, edge, fromMouth))
        .Stain(Rgb(0x120303), Patch(p, {0, face.MouthLine(0), 4.5F}, {5.5F, 3.4F, 7}) * 2);
  } else {
    // Tapers to 0 at the corners, which also fades out the dark line between the lips.
    const float thickness = 0.95F * Ramp(3.1F * face.length, 0.6F, p.x);
    coat.Stain(lips, 0.85F * front * Ramp(0.1F, -0.2F, fromMouth - thickness))
        .Stain(lips * 0.2F, front * Ramp(0.16F, 0.04F, fromMouth) * Ramp(0, 0.15F, thickness));
  }
  if (face.nose == 0)
    coat.Stain(Rgb(0x160505), 2 * Patch(p, {0.4F, -3.1F * face.length, 8.2F}, {1.3F, 2.1F, 2}));
}

}  // namespace Quorvale::Bake
