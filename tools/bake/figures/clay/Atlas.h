#pragma once

#include "bake/figures/clay/Surface.h"

namespace Quorvale::Bake {

// A patch of a piece's surface that is flat enough to be projected onto the texture.
struct AtlasChart {
  const Piece* piece = nullptr;
  Surface surface;
  std::vector<Vec2> texels;  // For each point of the surface.
  IVec2 corner{};            // The rectangle of the texture that the chart owns, margin included.
  IVec2 size{};
  float texelsPerCentimeter = 1;
};

// Meshes every piece, cuts the meshes into charts and packs those into the figure's texture as
// large as they fit.
std::vector<AtlasChart> Unwrap(const Figure& figure);

}  // namespace Quorvale::Bake
