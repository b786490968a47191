// The enamel signs that name each room in English and Hindi.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

class Output;

enum class Arrow { None, Left, Right };

// A plate on a wall, centred on the placement and facing its +Z.
void BuildSign(const Plan& plan, const Room& room, Arrow arrow, const Mat4& placement, Cell& cell);

// Paints all of a level's plates on one texture, and writes its material.
void PaintSigns(const Plan& plan, const Output& output);

}  // namespace Quorvale::Bake
