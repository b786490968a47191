// Models and cells as they lie on the graphics card.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/LevelRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/detail/Gl.h"

namespace Quorvale::Gpu {

// All the meshes of a model share one set of buffers, so its shadow is one draw.
class ModelBuffers {
 public:
  explicit ModelBuffers(const Model& model);

  GLuint Array() const { return array_; }
  int FirstIndex(std::size_t mesh) const { return firstIndices_[mesh]; }
  int IndexCount() const { return firstIndices_.back(); }

  // Outlines need these; they are worked out once, for the few models that ever have one.
  void AddSmoothedNormals(const Model& model);

 private:
  VertexArray array_;
  Buffer vertices_;
  Buffer skin_;
  Buffer indices_;
  std::optional<Buffer> smoothedNormals_;
  std::vector<int> firstIndices_;
};

// All the cells share one vertex array, so the level's shadow is one draw. They have no indices of
// their own: each pass lists the clusters it can see in `indices`.
class LevelBuffers {
 public:
  LevelBuffers(LevelRenderer& level, const Buffer& indices);

  GLuint Array() const { return array_; }

 private:
  VertexArray array_;
  Buffer vertices_;
  std::vector<std::uint32_t> firstVertices_;
};

}  // namespace Quorvale::Gpu
