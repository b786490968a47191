#include "engine/render/LevelRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace Quorvale {

QUORVALE_COMPONENT(LevelRenderer);

void LevelRenderer::Describe(Description<LevelRenderer>& type) {
  type.Property("level", &LevelRenderer::LoadLevel).Required();
  type.Field("fogColor", &LevelRenderer::fogColor);
  type.Field("fogDensity", &LevelRenderer::fogDensity);
}

void LevelRenderer::SetLevel(LevelData level) {
  level_ = std::move(level);
  identity = {};
  baked_.emplace(level_);
  switchedCircuits_.clear();
  materials_.clear();
  std::uint32_t firstVertex = 0;
  for (LevelCell& cell : level_.cells) {
    GroupParts(cell);
    // The cells' vertices lie end to end in one array on the card, so indices count from its start.
    for (std::uint32_t& index : cell.indices) index += firstVertex;
    firstVertex += cell.vertices.size();
    auto& materials = materials_.emplace_back();
    for (const LevelMesh& mesh : cell.meshes)
      materials.push_back(LoadAsset<Material>(mesh.material));
  }
}

// The parts of a cell that share a material and a circuit are drawn as one, so they are put side by
// side, where the first of them was.
void LevelRenderer::GroupParts(LevelCell& cell) {
  std::vector<std::pair<std::size_t, LevelMesh>> keyed;
  for (std::size_t i = 0; i < cell.meshes.size(); ++i) {
    const auto sharing = std::ranges::find_if(cell.meshes, [&](const LevelMesh& mesh) {
      return mesh.material == cell.meshes[i].material && mesh.circuit == cell.meshes[i].circuit;
    });
    keyed.emplace_back(sharing - cell.meshes.begin(), cell.meshes[i]);
  }
  std::ranges::stable_sort(keyed, {}, &std::pair<std::size_t, LevelMesh>::first);
  for (std::size_t i = 0; i < keyed.size(); ++i) cell.meshes[i] = std::move(keyed[i].second);
}

void LevelRenderer::Start() {
  for (const Ref<Light>& light : World::Current().Root().GetAllInChildren<Light>()) {
    if (light->type != Light::Kind::Baked) continue;
    const int circuit = level_.FindCircuit(light->circuit);
    if (circuit > kMainsCircuit) {
      switchedCircuits_.push_back(circuit);
    } else {
      Log::Warning("{}: the level has no circuit '{}'", light->Label(), light->circuit);
    }
  }
}

void LevelRenderer::FollowLights() {
  for (const int circuit : switchedCircuits_) {
    float brightness = 0;
    for (const Light* light : Light::AllEnabled()) {
      if (light->circuit == level_.circuits[circuit].name)
        brightness = std::max(brightness, light->intensity);
    }
    baked_->SetBrightness(circuit, brightness);
  }
}

}  // namespace Quorvale
