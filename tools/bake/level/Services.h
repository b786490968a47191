// What runs under the ceiling: pipes, cable trays and air ducts.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

void BuildPipes(const Wall& wall, Cell& cell);
void BuildCableTray(const Wall& wall, Cell& cell);

// The duct's open mouth is at the placement's origin and faces +Z.
void BuildDuct(const Mat4& placement, float length, Cell& cell);

}  // namespace Quorvale::Bake
