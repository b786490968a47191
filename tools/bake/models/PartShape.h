// Reads the solid that one part of a recipe asks for, such as `{box: [1, .1, 2], bevel: .01}`.
#pragma once

#include <optional>

#include "bake/common/Shapes.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// Nothing if the part names no solid. `style` is how the part's finish likes its boxes, and
// `detail` multiplies the sides of round things.
std::optional<Shape> PartShape(const Data& part, const BoxStyle& style, float detail, int seed);

bool IsShapeKey(std::string_view key);

}  // namespace Quorvale::Bake
