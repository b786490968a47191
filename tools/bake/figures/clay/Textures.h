// Paints a figure's charts: colour with its occlusion, and the relief that the thinned mesh has
// lost.
#pragma once

#include "bake/figures/clay/Atlas.h"
#include "engine/assets/Bitmap.h"

namespace Quorvale::Bake {

struct FigureTextures {
  Bitmap albedo;
  Bitmap normal;  // Its alpha is roughness.
};

FigureTextures PaintCharts(const Figure& figure, const std::vector<AtlasChart>& charts);

}  // namespace Quorvale::Bake
