// What an outdoor set is made of: open ground under the sky, buildings seen from outside, and
// trees.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

void BuildGrounds(const Room& room, Cell& cell);

// A block of `storeys` over the ranges `x` and `z`, with rows of windows and a hipped roof. The
// window nearest to the point `lit`, if there is one, has a light behind it.
void BuildWing(const Data& wing, const Room& grounds, Cell& cell);

// A dead tree, whose shape follows from where it stands.
void BuildTree(const Vec3& foot, float height, Cell& cell);

}  // namespace Quorvale::Bake
