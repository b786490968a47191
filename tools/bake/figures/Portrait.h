#pragma once

#include "bake/figures/clay/Figure.h"
#include "engine/assets/Bitmap.h"

namespace Quorvale::Bake {

// Photographs a bust by one lamp against a dark wall. The sitter is turned by `turn` degrees, away
// from the lamp.
Bitmap Portrait(const Figure& bust, float turn);

}  // namespace Quorvale::Bake
