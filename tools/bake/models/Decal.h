// Pictures that cling to a surface: labels round bottles, blood on sheets.
#pragma once

#include "bake/common/Shape.h"

namespace Quorvale::Bake {

// Copies the part of a surface that lies within a box and faces its +Z side, lifted clear of the
// original and mapped from `uvMin` to `uvMax`. `box` carries a unit cube at the origin into place.
Shape Decal(const Shape& surface, const Mat4& box, Vec2 uvMin, Vec2 uvMax);

}  // namespace Quorvale::Bake
