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
  for (const LevelCell& cell : level_.cells) {
    auto& materials = materials_.emplace_back();
    for (const LevelMesh& mesh : cell.meshes)
      materials.push_back(LoadAsset<Material>(mesh.material));
  }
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
