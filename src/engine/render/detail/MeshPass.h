// Draws the level and the models that a view can see: into the shadow map, in colour, and outlined.
#pragma once

#include "engine/render/CellVisibility.h"
#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/Lighting.h"

namespace Quorvale {
class ModelRenderer;
}

namespace Quorvale::Gpu {

class MeshPass {
 public:
  // What a camera draws, before any culling. The level may be null.
  struct Subjects {
    LevelRenderer* level = nullptr;
    std::vector<std::pair<ModelRenderer*, Bounds>> models;
  };

  explicit MeshPass(Device& device) : device_(device) {}

  void DrawShadows(const Subjects& subjects, const CellVisibility& visibility);

  // Collect, then the three that draw what it found.
  void Collect(const Subjects& subjects, const CellVisibility& visibility, const Lighting& lighting,
               const Vec3& eye);
  void DrawOpaque();
  void DrawTransparent();
  void DrawOutlines();

  // Draws a scrap of each mesh, lit and unlit, so that its shaders and textures are ready when it
  // first comes into view. Forgets what was collected.
  void Rehearse(LevelRenderer& level, int cell, const Lighting& lighting);
  void Rehearse(ModelRenderer& renderer);

 private:
  // A cell or a model, with what all its meshes share.
  struct Instance {
    GLuint vertexArray = 0;
    Illumination illumination;
    const Texture* lightmap = nullptr;
    ModelRenderer* renderer = nullptr;
  };

  struct Draw {
    int instance = 0;
    const Material* material = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    unsigned features = 0;
    float glow = 1;
    float order = 0;  // Low is near.
  };

  void CollectCell(LevelRenderer& level, const CellVisibility::Seen& seen,
                   const Lighting& lighting);
  void CollectModel(ModelRenderer& renderer, const Illumination& illumination, float distance);
  void Clear();
  void DrawScraps();
  void PrepareTextures();
  const Texture* AlbedoOf(const Draw& draw) const;
  void Add(const Draw& draw);
  void ListClusters(const LevelCell& cell, const LevelMesh& mesh, const Frustum& frustum);
  int ListedCount() const { return static_cast<int>(listed_.size()); }
  void UploadListed();
  ModelBuffers& BuffersOf(const ModelRenderer& renderer);
  const LevelBuffers& BuffersOf(LevelRenderer& level);

  void Submit(const Draw& draw);
  const Program& UsePlaced(Shader shader, unsigned features, ModelRenderer* renderer);

  Device& device_;
  Mirror<ModelBuffers> models_;
  Mirror<LevelBuffers> levels_;
  Buffer listedBuffer_;
  std::vector<std::uint32_t> listed_;
  std::vector<Instance> instances_;
  std::vector<Draw> opaque_;
  std::vector<Draw> transparent_;
  std::vector<Device::Wanted> wanted_;
};

}  // namespace Quorvale::Gpu
