// A flat, connected patch of a mesh, which takes one rectangle of the lightmap. Its texels lie on a
// grid fixed in the world, so patches that meet in one plane show no seam.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/ModelData.h"

namespace Quorvale::Bake {

class Chart {
 public:
  static std::vector<Chart> Cut(const MeshData& mesh, float texelsPerMeter);

  const MeshData& Mesh() const { return *mesh_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  IVec2 Size() const { return size_; }

  // Texels are whole numbers here, from 0 to Size() - 1.
  Vec2 Project(const Vec3& position) const;

  // For each texel, row by row, the nearest point just inside the patch, if there is one close by.
  std::vector<std::optional<Vertex>> SurfacePoints() const;

 private:
  Chart(const MeshData& mesh, std::vector<std::uint32_t> indices, const Vec3& normal,
        float texelsPerMeter);

  const MeshData* mesh_;
  std::vector<std::uint32_t> indices_;
  Vec3 axisU_;
  Vec3 axisV_;
  Vec2 origin_{0};
  IVec2 size_;
};

}  // namespace Quorvale::Bake
