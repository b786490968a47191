#include "engine/render/detail/Geometry.h"

namespace Quorvale::Gpu {
namespace {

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
    for (const std::uint32_t index : mesh.indices)
      all.indices.push_back(all.vertices.size() + index);
    all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    all.skin.insert(all.skin.end(), mesh.skin.begin(), mesh.skin.end());
    all.skin.resize(all.vertices.size(), kOnRoot);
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
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, smoothedNormals_.emplace(), normals);
  SetAttribute(Attribute::SmoothNormal, 3, GL_FLOAT, sizeof(Vec3), 0);
}

LevelBuffers::LevelBuffers(LevelRenderer& level, const Buffer& indices)
    : cells_(level.Geometry().cells.size()) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    glBindVertexArray(cells_[i].array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Fill(GL_ARRAY_BUFFER, cells_[i].vertices, level.TakeVertices(i));
    SetVertexAttributes(sizeof(LevelVertex));
    SetAttribute(Attribute::LightTexel, 2, GL_FLOAT, sizeof(LevelVertex),
                 offsetof(LevelVertex, lightTexel));
  }
}

}  // namespace Quorvale::Gpu
