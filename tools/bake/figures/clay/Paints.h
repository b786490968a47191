// The surfaces that the figures share, and the things that have happened to them. Sizes are
// centimetres.
#pragma once

#include "bake/figures/clay/Figure.h"

namespace Quorvale::Bake {

constexpr Vec3 Rgb(unsigned hex) {
  return {(hex >> 16) / 255.0F, (hex >> 8 & 255) / 255.0F, (hex & 255) / 255.0F};
}

// Cloudy noise about 0.5, with features of the given size along each axis.
float Mottle(Vec3 point, Vec3 size, int seed = 0);
inline float Mottle(Vec3 point, float size, int seed = 0) {
  return Mottle(point, Vec3(size), seed);
}
// 1 along the wandering lines of a net with meshes of that size, 0 between them.
float Threads(Vec3 point, Vec3 size, float width, int seed = 0);
// 1 at the middle of an ellipsoid, falling to 0 at its surface.
float Patch(Vec3 point, Vec3 center, Vec3 radii);
// Creases that run along the long axis of `size`, from -1 to 1: relief for cloth.
float Folds(Vec3 point, Vec3 size);

// `decay` runs from 0, the living, to 1, bruised and veined.
Coat Skin(const Spot& spot, Vec3 tone, float decay);
Coat Cloth(const Spot& spot, Vec3 dye, float dirt);
Coat Hair(const Spot& spot, Vec3 color);
Paint Plain(Vec3 color, float roughness);

// From a few spots at an `amount` of 0.1 to soaked at 1. It runs downward.
void Bloody(Coat& coat, const Spot& spot, float amount);
// A sewn-up cut between two points, as seen along the axis that `point` leaves out.
void Suture(Coat& coat, Vec2 point, Vec2 from, Vec2 to, float pitch);

}  // namespace Quorvale::Bake
