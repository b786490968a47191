#pragma once

#include <cstdint>
#include <vector>

#include "bake/figures/clay/Figure.h"

namespace Quorvale::Bake {

// The triangles of one piece, in the figure's frame.
struct Surface {
  std::vector<Vec3> points;
  std::vector<Vec3> normals;
  std::vector<uint32_t> indices;
};

// Meshes a piece with surface nets, cuts it along its trim and thins it to its triangle budget.
Surface MeshPiece(const Piece& piece);

}  // namespace Quorvale::Bake
