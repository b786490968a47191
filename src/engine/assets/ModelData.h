// A baked model as it lies on disk: what the baker writes and the renderer, the physics and the
// animator each take their share of.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/base/Math.h"

namespace Quorvale {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Rgba8 color;  // Multiplies the material's colour: tint, grime and occlusion.
};

struct SkinWeights {
  std::array<std::uint8_t, 4> joints{};
  std::array<std::uint8_t, 4> weights{};  // They sum to 255.
};

// Triangles of one material. For a triangle abc, cross(b - a, c - a) points outward.
struct MeshData {
  std::string material;
  std::vector<Vertex> vertices;
  std::vector<SkinWeights> skin;  // One for each vertex, or none.
  std::vector<std::uint32_t> indices;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(material, vertices, skin, indices);
  }
};

// A joint in the pose that the mesh was made in, relative to its parent, which comes before it.
struct Joint {
  std::string name;
  int parent = -1;
  Vec3 position;
  Quat rotation;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(name, parent, position, rotation);
  }
};

struct ModelData {
  std::vector<MeshData> meshes;
  std::vector<Joint> joints;
  std::vector<Bounds> collisionBoxes;

  // Reads "models/<name>.model" from the content.
  static ModelData Load(const std::string& name);
  static ModelData LoadFile(const std::string& path);
  void Save(const std::string& path) const;

  Bounds ComputeBounds() const;
  std::size_t TriangleCount() const;
  std::vector<Mat4> BindPose() const;  // Each joint in the model's own space.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(meshes, joints, collisionBoxes);
  }
};

}  // namespace Quorvale
