/*
 * Loads, saves and measures models. Load only builds a path and hands it to LoadFile, which checks
 * the indices and the joint order before it returns the model. BindPose leans on that order, while
 * TriangleCount leans on indices coming in threes.
 */
#include "engine/assets/ModelData.h"

#include "engine/assets/Archive.h"
#include "engine/base/Data.h"

namespace Quorvale {
namespace {

bool IsSound(const MeshData& mesh) {
  return mesh.indices.size() % 3 == 0 &&
         (mesh.skin.empty() || mesh.skin.size() == mesh.vertices.size()) &&
         std::ranges::all_of(mesh.indices, [&](auto i) { return i < mesh.vertices.size(); });
}

bool ParentsComeFirst(const std::vector<Joint>& joints) {
  for (int i = 0; i < std::ssize(joints); ++i) {
    // A negative parent marks a root and passes. Joint 2 may name joint 0 or 1, but neither itself
    // nor a later one, which also rules out cycles.
    if (joints[i].parent >= i) return false;
  }
  return true;
}

}  // namespace

ModelData ModelData::Load(const std::string& name) {
  return LoadFile(ContentPath("models/" + name + ".model"));
}

ModelData ModelData::LoadFile(const std::string& path) {
  auto model = LoadArchive<ModelData>(path);
  if (!std::ranges::all_of(model.meshes, IsSound) || !ParentsComeFirst(model.joints)) {
    throw ContentError(path + ": the model refers to vertices or joints that it lacks");
  }
  return model;
}

void ModelData::Save(const std::string& path) const { SaveArchive(path, *this); }

Bounds ModelData::ComputeBounds() const {
  Bounds bounds;
  for (const MeshData& mesh : meshes) {
    for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
  }
  return bounds;
}

std::size_t ModelData::TriangleCount() const {
  std::size_t count = 0;
  for (const MeshData& mesh : meshes) count += mesh.indices.size() / 3;
  return count;
}

std::vector<Mat4> ModelData::BindPose() const {
  std::vector<Mat4> pose;
  pose.reserve(joints.size());
  for (const Joint& joint : joints) {
    const Mat4 local = Compose(joint.position, joint.rotation);
    // The parent's matrix already includes all of its own ancestors, so one product is enough for
    // each joint.
    pose.push_back(joint.parent < 0 ? local : pose[joint.parent] * local);
  }
  return pose;
}

}  // namespace Quorvale
