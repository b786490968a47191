// Sheets and curtains, shaped by rule of thumb instead of by simulation.
#pragma once

#include "bake/common/Shape.h"

namespace Quorvale::Bake {

// A sheet on a table top of `size` at y = 0, drawn over whatever lies there and falling `hang`
// metres over each edge (x: the sides, y: the ends). `step` is the size of its facets.
Shape Drape(Vec2 size, Vec2 hang, const Shape& under, float step, int seed);

// Cloth that hangs in folds from the X axis.
Shape Curtain(Vec2 size, int folds, int seed);

}  // namespace Quorvale::Bake
