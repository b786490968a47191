/*
 * Adds up a level's light layers by the present brightness of their circuits, in two ways.
 * Lightmap does it for a whole cell and remembers the brightnesses used, so an unchanged cell
 * costs one comparison. Around reads a few probe texels straight from the layers, so it needs no
 * mixing and follows SetBrightness at once.
 */
#include "engine/render/BakedLight.h"

#include "engine/render/CellVisibility.h"

namespace Quorvale {

BakedLight::BakedLight(const LevelData& level) : level_(level), mixes_(level.cells.size()) {
  for (const LevelCircuit& circuit : level.circuits) brightness_.push_back(circuit.on ? 1 : 0);
}

// Mixed only when the pixels are wanted, so that no lightmap keeps a copy of its own.
const Texture& BakedLight::Lightmap(int cell) {
  const std::vector<LightLayer>& layers = level_.cells[cell].layers;
  const auto brightnessOf = [&](const LightLayer& layer) { return brightness_[layer.circuit]; };
  Mix& mix = mixes_[cell];
  // A cell not mixed yet has an empty list here, which differs from its layers and so leads on to
  // the mixing. Each cell must therefore have at least one layer.
  if (std::ranges::equal(mix.brightness, layers, {}, {}, brightnessOf)) return *mix.texture;

  // Stored before the texture is told, since Mixed reads the brightnesses from here.
  mix.brightness.resize(layers.size());
  std::ranges::transform(layers, mix.brightness.begin(), brightnessOf);
  if (mix.texture) {
    mix.texture->Changed();
  } else {
    const Bitmap& first = layers.front().light;
    mix.texture = std::make_unique<Texture>(
        IVec2(first.width, first.height), [this, cell]() -> const Bitmap& { return Mixed(cell); });
  }
  return *mix.texture;
}

const Bitmap& BakedLight::Mixed(int cell) {
  const std::vector<LightLayer>& layers = level_.cells[cell].layers;
  const Mix& mix = mixes_[cell];
  // The first layer is taken whole, whatever its brightness, and gives the alpha too.
  scratch_ = layers.front().light;
  for (std::size_t layer = 1; layer < layers.size(); ++layer) {
    const float brightness = mix.brightness[layer];
    if (brightness <= 0) continue;
    // Texels hold square roots, so squares are added: 60 and 80 at full brightness make 100, not
    // 140.
    const auto add = [&](std::uint8_t& sum, float more) {
      const float root = std::sqrt(static_cast<float>(sum * sum) + more * more * brightness);
      sum = static_cast<std::uint8_t>(std::min(root + 0.5F, 255.0F));
    };
    for (std::size_t i = 0; i < scratch_.pixels.size(); ++i) {
      const Rgba8 more = layers[layer].light.pixels[i];
      add(scratch_.pixels[i].r, more.r);
      add(scratch_.pixels[i].g, more.g);
      add(scratch_.pixels[i].b, more.b);
    }
  }
  return scratch_;
}

// Each face looks a little way out, so the two sides of a door take the light of their own rooms.
AmbientCube BakedLight::Around(const Vec3& position) const {
  constexpr float kLookOut = 0.25F;
  AmbientCube cube;
  for (int face = 0; face < 6; ++face) {
    const Vec3 at = position + kProbeFaces[face] * kLookOut;
    cube[face] = Vec4(Probe(NearestCell(at), at, face), 0);
  }
  return cube;
}

int BakedLight::NearestCell(const Vec3& position) const {
  const auto nearest = std::ranges::min_element(
      level_.cells, {}, [&](const LevelCell& cell) { return DistanceTo(cell.bounds, position); });
  return static_cast<int>(nearest - level_.cells.begin());
}

Vec3 BakedLight::Probe(int cell, const Vec3& position, int face) const {
  const LevelCell& room = level_.cells[cell];
  const ProbeGrid& grid = room.probes;
  // Minus a half because probes stand mid-box: with 4 probes over 8 metres, 3 metres in is 3 / 8 *
  // 4 - 0.5 = 1, right on probe 1.
  const Vec3 inGrid = (position - room.bounds.min) / room.bounds.Size() * Vec3(grid.size) - 0.5F;
  const Vec3 at = glm::clamp(inGrid, Vec3(0), Vec3(grid.size - 1));
  Vec3 light(0);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 probe =
        glm::ivec3(at) + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2);
    const Vec3 nearness = 1.0F - glm::abs(Vec3(probe) - at);
    const float weight = nearness.x * nearness.y * nearness.z;
    // This also keeps reads inside the grid: at the last probe, the neighbour beyond it has a
    // weight of 0.
    if (weight <= 0) continue;
    for (const LightLayer& layer : room.layers) {
      const Rgba8 texel = layer.light.pixels[grid.Texel(probe, face)];
      light += DecodeLight(texel) * (weight * brightness_[layer.circuit]);
    }
  }
  return light;
}

}  // namespace Quorvale
