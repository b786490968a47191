// Dirt on the scale of a room, which hides that its textures repeat.
#pragma once

#include "bake/light/CellLayout.h"

namespace Quorvale::Bake {

// 1 for a clean surface, down towards 0. `openness` is 0 deep in a corner and 1 in the open.
float Cleanness(const UnlitLevel::Cell& cell, const LightSample& sample, float openness);

}  // namespace Quorvale::Bake
