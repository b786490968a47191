// A lit level as it lies on disk: box-shaped cells joined by portals. All the baked light of a cell
// is one small picture that holds its lightmap, then a texel for each vertex of its furniture, then
// its probes. It is stored once for each circuit that reaches the cell, so any circuit can be
// dimmed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ModelData.h"

namespace Quorvale {

// Light texels hold the square root of light / kLightRange, and in alpha how clean the surface is.
inline constexpr float kLightRange = 2;
Rgba8 EncodeLight(const Vec3& light, float cleanness);
Vec3 DecodeLight(Rgba8 texel);

inline constexpr int kMainsCircuit = 0;  // Always on, and the first layer of every cell.
inline constexpr const char* kLightningCircuit = "Lightning";

// The faces of a probe, in the order they are stored.
inline constexpr std::array<Vec3, 6> kProbeFaces{
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

struct LevelVertex {
  Vertex vertex;
  Vec2 lightTexel;
};

// A few triangles that lie close together and are culled as one.
struct LevelCluster {
  Bounds bounds;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct LevelMesh {
  std::string material;
  bool lightmapped = false;
  int circuit = kMainsCircuit;  // Its emission dims with this.
  std::vector<LevelCluster> clusters;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(material, lightmapped, circuit, clusters);
  }
};

struct LightLayer {
  int circuit = kMainsCircuit;
  Bitmap light;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(circuit, light);
  }
};

// Probes stand in the middles of the boxes of a grid over the cell.
struct ProbeGrid {
  glm::ivec3 size{1};
  int firstTexel = 0;

  int Texel(const glm::ivec3& probe, int face) const {
    return firstTexel + ((probe.z * size.y + probe.y) * size.x + probe.x) * 6 + face;
  }
};

struct LevelCell {
  std::string name;
  Bounds bounds;
  std::vector<LevelVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<LevelMesh> meshes;
  std::vector<LightLayer> layers;
  ProbeGrid probes;
  std::vector<int> lamps;  // Those that light it directly.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(name, bounds, vertices, indices, meshes, layers, probes, lamps);
  }
};

struct LevelPortal {
  std::array<int, 2> cells{};
  std::array<Vec3, 4> corners;

  Bounds Box() const;
};

// What is kept of a baked lamp, for its reflection and its halo.
struct LevelLamp {
  Vec3 position;
  Vec3 light;  // Linear colour times intensity.
  float glow = 0;
  int cell = 0;
  int circuit = kMainsCircuit;
};

struct LevelCircuit {
  std::string name;
  bool on = true;  // Until a Light takes charge of it.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(name, on);
  }
};

struct LevelData {
  std::vector<LevelCell> cells;
  std::vector<LevelPortal> portals;
  std::vector<LevelLamp> lamps;
  std::vector<LevelCircuit> circuits;

  // Reads "levels/<name>.level" from the content.
  static LevelData Load(const std::string& name);

  int FindCircuit(std::string_view name) const;  // -1 if there is none.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(cells, portals, lamps, circuits);
  }
};

// The renderer's stand-in for the sRGB curve, which the shaders share.
inline Vec3 ToLinear(const Vec3& color) { return color * color; }

}  // namespace Quorvale
