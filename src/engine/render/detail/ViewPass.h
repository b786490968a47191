// Draws what one camera sees, from the torch's shadow to the gizmos.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/detail/FlatPass.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/Sprites.h"

namespace Quorvale::Gpu {

class ViewPass {
 public:
  ViewPass(Device& device, FlatPass& flat) : device_(device), flat_(flat), meshes_(device) {}

  // Gathers what the camera may see and draws the torch's shadow of it, which the rasteriser
  // starts on at once. Draw does it first unless it was done for this camera since the last Draw.
  void Start(const Camera& camera);
  void Draw(const Camera& camera, const Destination& destination, float time);

  // After Draw: readies a few more of the level's shaders and textures. It is through in the
  // level's first second, while the screen is still black.
  void Rehearse();

  // Over the view last drawn.
  void DrawExtras(const Overlay& worldOverlay, std::span<const Overlay::PlacedVertex> lines);

 private:
  void GatherSubjects(const Camera& camera);
  void DrawShadowMap();
  void DrawSprites(const Camera& camera);
  void AddLevelSprites();
  const LevelData* Level() const;

  Device& device_;
  FlatPass& flat_;
  MeshPass meshes_;
  MeshPass::Subjects subjects_;
  Lighting lighting_;
  CellVisibility visibility_;
  std::optional<Target> shadowMap_;
  const Camera* started_ = nullptr;
  Ref<LevelRenderer> rehearsed_;
  int unrehearsedCells_ = 0;
  std::vector<Ref<ModelRenderer>> unrehearsedModels_;
  std::vector<Bounds> doors_;
  Sprites sprites_;
};

}  // namespace Quorvale::Gpu
