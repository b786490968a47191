// Where the copies of one part of a recipe go.
#pragma once

#include <vector>

#include "bake/common/Noise.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// Applies, in this order: axis, scale, turn, at, repeat or scatter, around, mirror. Each copy also
// gets its own share of jitter, twist and stretch.
std::vector<Mat4> Placements(const Data& part, Dice& dice);

}  // namespace Quorvale::Bake
