// Draws a baked level, in world space whatever its object's place, and sets the fog. Models take
// their light from it.
#pragma once

#include <optional>

#include "engine/render/BakedLight.h"
#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace Quorvale {

class LevelRenderer : public Listed<LevelRenderer> {
 public:
  Color fogColor{0.085F, 0.115F, 0.135F, 1};
  float fogDensity = 0.04F;
  GpuIdentity identity;

  static void Describe(Description<LevelRenderer>& type);
  void SetLevel(LevelData level);

  const LevelData& Geometry() const { return level_; }
  // Gives them up to the graphics card, so that they are not in memory twice.
  std::vector<LevelVertex> TakeVertices(std::size_t cell) {
    return std::move(level_.cells[cell].vertices);
  }
  BakedLight& Baked() { return *baked_; }
  const Material& MaterialOf(int cell, std::size_t mesh) const { return *materials_[cell][mesh]; }

  // Sets each circuit that has a baked Light in the scene to what that light is now.
  void FollowLights();
  void Start() override;

 private:
  void LoadLevel(const std::string& name) { SetLevel(LevelData::Load(name)); }
  static void GroupParts(LevelCell& cell);

  LevelData level_;
  std::optional<BakedLight> baked_;
  std::vector<std::vector<Asset<Material>>> materials_;
  std::vector<int> switchedCircuits_;
};

}  // namespace Quorvale
