// Paints one label, poster or stain from its recipe. content/models/README.md lists the marks.
#pragma once

#include "bake/common/Picture.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// In pixels: its `size` times its `detail`.
IVec2 PrintSize(const Data& recipe);

Picture PaintPrint(const Data& recipe);

}  // namespace Quorvale::Bake
