/*
 * Packs the meshes of a model, or the cells of a level, into shared buffers and records their
 * layout in a vertex array. Models have their indices rebased and their skin weights padded to
 * match the joined vertices. Levels get one allocation that is filled cell by cell, and take their
 * index buffer from the caller. Each vertex array must be bound before its buffers and attributes
 * are set, because it stores those bindings.
 */
#include "engine/render/detail/Geometry.h"

namespace Quorvale::Gpu {
namespace {

// Offsets are those of Vertex but the stride is the caller's, so LevelVertex can use this too as
// long as it begins with the same layout.
void SetVertexAttributes(std::size_t stride) {
  SetAttribute(Attribute::Position, 3, GL_FLOAT, stride, offsetof(Vertex, position));
  SetAttribute(Attribute::Normal, 3, GL_FLOAT, stride, offsetof(Vertex, normal));
  SetAttribute(Attribute::Uv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
  SetAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
}

}  // namespace

ModelBuffers::ModelBuffers(const Model& model) : firstIndices_{0} {
  constexpr SkinWeights kOnRoot{.weights = {255, 0, 0, 0}};
  MeshData all;
  for (const MeshData& mesh : model.data.meshes) {
    // Runs before this mesh's vertices are appended, while the size is still its base: after a
    // mesh of 24 vertices, index 5 becomes 29.
    for (const std::uint32_t index : mesh.indices)
      all.indices.push_back(all.vertices.size() + index);
    all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    all.skin.insert(all.skin.end(), mesh.skin.begin(), mesh.skin.end());
    // Pads a mesh that has no skin, so that skin and vertices stay parallel for the meshes after
    // it.
    all.skin.resize(all.vertices.size(), kOnRoot);
    // Running totals: meshes of 36 and 12 indices give 0, 36, 48, so the last entry is the count
    // for the whole model.
    firstIndices_.push_back(static_cast<int>(all.indices.size()));
  }
  glBindVertexArray(array_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, all.indices);
  Fill(GL_ARRAY_BUFFER, vertices_, all.vertices);
  SetVertexAttributes(sizeof(Vertex));
  if (model.data.joints.empty()) return;
  Fill(GL_ARRAY_BUFFER, skin_, all.skin);
  SetAttribute(Attribute::Joints, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
               offsetof(SkinWeights, joints));
  SetAttribute(Attribute::Weights, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
               offsetof(SkinWeights, weights));
}

void ModelBuffers::AddSmoothedNormals(const Model& model) {
  if (smoothedNormals_) return;
  std::vector<Vec3> normals;
  for (const MeshData& mesh : model.data.meshes) {
    std::ranges::copy(SmoothedNormals(mesh), std::back_inserter(normals));
  }
  // The normals sit in a buffer of their own, in mesh order, and must match the joined vertices
  // one for one.
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, smoothedNormals_.emplace(), normals);
  SetAttribute(Attribute::SmoothNormal, 3, GL_FLOAT, sizeof(Vec3), 0);
}

// On the card, a vertex that is lit by a texel of its own has that texel negated, so that one draw
// can hold both it and the lightmapped walls of its material.
LevelBuffers::LevelBuffers(LevelRenderer& level, const Buffer& indices) {
  const std::vector<LevelCell>& cells = level.Geometry().cells;
  std::size_t total = 0;
  for (const LevelCell& cell : cells) {
    firstVertices_.push_back(total);
    total += cell.vertices.size();
  }
  glBindVertexArray(array_);
  // The vertex array refers to this buffer without owning it, so the caller has to keep it alive.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(LevelVertex)), nullptr,
               GL_STATIC_DRAW);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::vector<LevelVertex> vertices = level.TakeVertices(i);
    for (const LevelMesh& mesh : cells[i].meshes) {
      if (mesh.lightmapped) continue;
      for (const LevelCluster& cluster : mesh.clusters) {
        for (std::uint32_t k = 0; k < cluster.indexCount; ++k) {
          const std::uint32_t index = cells[i].indices[cluster.firstIndex + k];
          // Cell indices count from the level's first vertex: with a cell that starts at 1000,
          // index 1007 is its vertex 7.
          Vec2& texel = vertices[index - firstVertices_[i]].lightTexel;
          // Triangles share vertices, so one may come up several times; a plain minus would flip
          // it back on the second visit.
          texel = -glm::abs(texel);
        }
      }
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstVertices_[i] * sizeof(LevelVertex)),
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(LevelVertex)),
                    vertices.data());
  }
  SetVertexAttributes(sizeof(LevelVertex));
  SetAttribute(Attribute::LightTexel, 2, GL_FLOAT, sizeof(LevelVertex),
               offsetof(LevelVertex, lightTexel));
}

}  // namespace Quorvale::Gpu
