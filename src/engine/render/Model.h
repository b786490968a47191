// A baked model made ready to draw: its meshes with their materials, and what posing it takes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/ModelData.h"
#include "engine/render/Material.h"

namespace Quorvale {

struct Model {
  static constexpr int kMaxJoints = 64;

  ModelData data;
  std::vector<Asset<Material>> materials;  // One for each mesh.
  Bounds bounds;
  std::vector<Mat4> inverseBindPose;
  std::vector<Bounds> jointBounds;  // Of the skin that each joint chiefly moves, in its own space.
  GpuIdentity identity;

  explicit Model(ModelData modelData);
  static Model Load(const std::string& name);
};

// For each vertex, the mean normal of all that share its position: pushed out along these, a mesh
// with hard edges stays closed.
std::vector<Vec3> SmoothedNormals(const MeshData& mesh);

}  // namespace Quorvale
