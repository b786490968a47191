/*
 * Prepares baked model data for drawing and posing. Load checks the joint count and hands the data
 * to the constructor, which derives the inverse bind pose, the materials and a box for each joint.
 */
#include "engine/render/Model.h"

#include <map>

#include "engine/base/Data.h"

namespace Quorvale {

// `data` is declared before the bounds, so it is already filled when they are computed from it.
Model::Model(ModelData modelData)
    : data(std::move(modelData)), bounds(data.ComputeBounds()), jointBounds(data.joints.size()) {
  for (const Mat4& pose : data.BindPose()) inverseBindPose.push_back(Inverse(pose));
  for (const MeshData& mesh : data.meshes) {
    materials.push_back(LoadAsset<Material>(mesh.material));
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
      const SkinWeights& skin = mesh.skin[i];
      // The strongest weight picks the joint: weights 0.2, 0.7, 0.1, 0 give the second. On a tie
      // the first wins.
      const int joint = skin.joints[std::ranges::max_element(skin.weights) - skin.weights.begin()];
      const Vec3 offset = TransformPoint(inverseBindPose.at(joint), mesh.vertices[i].position);
      jointBounds[joint].Add(offset);
    }
  }
}

Model Model::Load(const std::string& name) {
  ModelData data = ModelData::Load(name);
  // Checked before construction, which would load the materials.
  if (data.joints.size() > kMaxJoints) throw ContentError("model " + name + " has too many joints");
  return Model(std::move(data));
}

std::vector<Vec3> SmoothedNormals(const MeshData& mesh) {
  const auto place = [](const Vertex& v) {
    return std::array{v.position.x, v.position.y, v.position.z};
  };
  // Positions must match exactly to share a sum; a difference in the last bit keeps two vertices
  // apart.
  std::map<std::array<float, 3>, Vec3> sums;
  for (const Vertex& vertex : mesh.vertices) sums[place(vertex)] += vertex.normal;
  std::vector<Vec3> normals;
  normals.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) normals.push_back(Normalized(sums[place(vertex)]));
  return normals;
}

}  // namespace Quorvale
