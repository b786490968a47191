// Stains, damage and blood, painted side by side on one texture and laid over walls and floors.
#pragma once

#include "bake/common/Shape.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

class Output;

inline constexpr const char* kDecalMaterial = "decals";

// A sheet facing +Z that shows the decal of that name.
Shape DecalSheet(const Data& name, Vec2 size);

void PaintDecals(const Output& output);

}  // namespace Quorvale::Bake
