/*
 * Turns layered noise into the colours, roughness and fine relief of skin, cloth, hair and wounds.
 * The small pattern functions return amounts that the coats feed to `Stain`, mostly through
 * `Ramp`. `Bloody` and `Suture` alter a finished coat, so they have to come after its base.
 * Different seeds keep the patterns from lining up.
 */
#include "bake/figures/clay/Paints.h"

#include "bake/common/Noise.h"

namespace Quorvale::Bake {
namespace {

// Turned off the noise's grid, whose squares would otherwise show on upright surfaces.
Vec3 Askew(Vec3 point) {
  // The columns are perpendicular and of unit length, so this only turns the point and leaves the
  // grain's size alone.
  return Mat3(0.80F, 0.36F, -0.48F, -0.60F, 0.48F, -0.64F, 0, 0.80F, 0.60F) * point;
}

}  // namespace

// Dividing before turning keeps `size` along the caller's axes, so a large y draws the grain out
// vertically.
float Mottle(Vec3 point, Vec3 size, int seed) { return Fbm(Askew(point / size), 4, seed); }

float Threads(Vec3 point, Vec3 size, float width, int seed) {
  // Peaks where the noise crosses 0.5, which traces thin winding lines. `width` is a difference in
  // noise, not a length.
  return Ramp(width, 0, std::abs(Fbm(Askew(point / size), 3, seed) - 0.5F));
}

float Patch(Vec3 point, Vec3 center, Vec3 radii) {
  // Full within a quarter of the radii and gone at their edge.
  return Ramp(1, 0.25F, glm::length((point - center) / radii));
}

float Folds(Vec3 point, Vec3 size) {
  const float wave = 2 * Noise(Askew(point / size), 7) - 1;
  // Ridges follow the places where `wave` is 0, at a height of about 0.63, and sink to about -1.63
  // at either extreme. The 0.02 rounds the crest.
  return 1 - 2.6F * std::sqrt(wave * wave + 0.02F);
}

Coat Skin(const Spot& spot, Vec3 tone, float decay) {
  const float pores = Mottle(spot.at, 0.3F);
  const float veins =
      Threads(spot.at, {3, 6, 3}, 0.022F, 1) * Ramp(0.42F, 0.62F, Mottle(spot.at, 9, 2)) * decay;
  // Subtracting 0.5 centres the mottling, so tone varies to both sides of the one given.
  Coat coat{
      tone * (1 + (0.25F + 0.5F * decay) * (0.6F * Mottle(spot.at, 1.3F, 3) + 0.4F * pores - 0.5F)),
      0.42F + 0.3F * pores,
      (0.03F + 0.03F * decay) * pores + 0.16F * decay * Mottle(spot.at, 1.3F, 3) + 0.05F * veins};
  coat.Stain(tone * Vec3(0.95F, 0.68F, 0.64F),
             (0.5F - 0.2F * decay) * Ramp(0.45F, 0.7F, Mottle(spot.at, 4, 4)))
      .Stain(Rgb(0x5E624E), 0.6F * decay * Ramp(0.5F, 0.7F, Mottle(spot.at, 6, 5)))
      .Stain(Rgb(0x40363E), 0.7F * decay * Ramp(0.48F, 0.72F, Mottle(spot.at, 5, 6)))
      .Stain(Rgb(0x3C2A20), 0.6F * decay * Ramp(0.69F, 0.76F, Mottle(spot.at, 0.8F, 7)))
      .Stain(Rgb(0x37404F), 0.6F * veins)
      .Stain(tone * Vec3(0.6F, 0.36F, 0.33F), 0.7F * spot.shut);
  return coat;
}

Coat Cloth(const Spot& spot, Vec3 dye, float dirt) {
  const float damp = Mottle(spot.at, {16, 26, 16}, 8);
  const float weave = Mottle(spot.at, 0.45F, 9);
  // A roughness of 1 is what tells `Bloody` that blood soaks in here.
  Coat coat{dye * (0.72F + 0.36F * Mottle(spot.at, {5, 14, 5}, 10) + 0.2F * weave), 1,
            0.03F * weave + 0.35F * Mottle(spot.at, {4, 8, 4}, 11)};
  // The second stain follows the rim of the damp patches as a thin tide mark.
  coat.Stain(dye * Rgb(0x9A8C74), 0.7F * dirt * Ramp(0.5F, 0.58F, damp))
      .Stain(dye * Rgb(0x6B5A48), 0.4F * dirt * Ramp(0.012F, 0, std::abs(damp - 0.52F)))
      .Stain(Rgb(0x221D16),
             dirt * Ramp(0.55F, 0.85F, Mottle(spot.at, 7, 12) + 0.2F * Ramp(70, 20, spot.at.y)));
  return coat;
}

Coat Hair(const Spot& spot, Vec3 color) {
  // Uses the piece's own frame, so strands run along its Y however it is turned.
  const float strand = Mottle(spot.local, {0.3F, 9, 0.3F}, 13);
  return {color * (0.2F + 1.6F * strand), 1, 0.22F * strand};
}

Paint Plain(Vec3 color, float roughness) {
  return [=](const Spot& spot) {
    return Coat{color * (0.7F + 0.6F * Mottle(spot.at, 2)), roughness};
  };
}

void Bloody(Coat& coat, const Spot& spot, float amount) {
  const float runs = Mottle(spot.at, {1.3F, 22, 1.3F}, 14);
  // With both noises at 0.5 this is -0.2 for an `amount` of 0, which is dry, and 0.16 for 1, which
  // is soaked.
  const float soak = 0.55F * Mottle(spot.at, {7, 10, 7}, 15) + 0.45F * runs + 0.36F * amount - 0.7F;
  // Drops grow scarcer the farther `soak` falls below 0.
  const float spray = Mottle(spot.at, 1.1F, 16) + 0.6F * std::min(soak, 0.0F) - 0.7F;
  const float wet = std::max(Ramp(0, 0.025F, soak), Ramp(0, 0.02F, spray));
  coat.Stain(coat.color * Rgb(0x8A6854), 0.85F * Ramp(-0.1F, 0.01F, soak))
      .Stain(Rgb(0x481711), 0.9F * wet)
      .Stain(Rgb(0x220A09), 0.9F * Ramp(0.02F, 0.15F, soak));
  // It soaks into cloth, and stands wet on anything else.
  if (coat.roughness < 1) coat.roughness = Lerp(coat.roughness, 0.3F, wet);
  coat.height += 0.02F * wet;
}

void Suture(Coat& coat, Vec2 point, Vec2 from, Vec2 to, float pitch) {
  const float wander = (Mottle({point, 0}, pitch * 1.5F) - 0.5F) * pitch * 0.6F;
  // Measured in stitches, so one set of widths serves any `pitch` above 0. The two ends must
  // differ.
  const float away = DistanceToSegment({point + wander, 0}, {from, 0}, {to, 0}) / pitch;
  const float along = glm::dot(point - from, glm::normalize(to - from)) / pitch + wander / pitch;
  const float thread =
      Ramp(0.14F, 0.06F, std::abs(glm::fract(along) - 0.5F)) * Ramp(0.62F, 0.5F, away);
  const float cut = Ramp(0.16F, 0.04F, away);
  coat.Stain(Rgb(0x7A3A36), 0.7F * Ramp(1, 0.1F, away))
      .Stain(Rgb(0x2E0807), cut)
      .Stain(Rgb(0x0E0B09), thread);
  // The skin swells beside the cut and dips back in it: 0.14 of a pitch against -0.02 at the
  // centre, between threads.
  coat.height += pitch * (0.14F * Ramp(0.9F, 0.2F, away) - 0.16F * cut + 0.08F * thread);
}

}  // namespace Quorvale::Bake
