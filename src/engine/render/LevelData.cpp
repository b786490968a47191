/*
 * Packs light into texels and back, loads levels and looks up their circuits.
 */
#include "engine/render/LevelData.h"

#include "engine/assets/Archive.h"

namespace Quorvale {

Rgba8 EncodeLight(const Vec3& light, float cleanness) {
  // Too bright a light keeps its hue.
  const float range = std::max({kLightRange, light.r, light.g, light.b});
  // Light of (4, 1, 1) is divided by 4 and stored as (1, 0.5, 0.5), which decodes to (2, 0.5,
  // 0.5): dimmer, but in the same proportions.
  return Rgba8::From({glm::sqrt(light / range), cleanness});
}

Vec3 DecodeLight(Rgba8 texel) { return ToLinear(texel.ToColor()) * kLightRange; }

Bounds LevelPortal::Box() const {
  Bounds box;
  for (const Vec3& corner : corners) box.Add(corner);
  return box;
}

LevelData LevelData::Load(const std::string& name) {
  return LoadArchive<LevelData>(ContentPath("levels/" + name + ".level"));
}

int LevelData::FindCircuit(std::string_view name) const {
  const auto found = std::ranges::find(circuits, name, &LevelCircuit::name);
  return found == circuits.end() ? -1 : static_cast<int>(found - circuits.begin());
}

}  // namespace Quorvale
