/*
 * Reads a level's YAML into the cells, portals, lamps, circuits and surfaces that the light bake
 * works from. Cells are read first, because portals and lamps name them and are stored with their
 * indices. Surfaces are gathered on the way, one per material found on the cells' meshes. Circuits
 * join the list when a lamp or the list of those switched off first names them, and none are
 * removed, so an index stays valid.
 */
#include "bake/light/UnlitLevel.h"

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr const char* kWindowCircuit = "sky";
constexpr float kLightningGain = 5;

// Averages in linear light, where light adds up: half black and half white gives 0.5. A JPEG is
// taken if there is one, otherwise a PNG.
Vec3 MeanColor(const std::string& texture) {
  const auto jpeg = FindContent("textures/" + texture + ".jpg");
  const Bitmap bitmap = Bitmap::Load(jpeg ? *jpeg : ContentPath("textures/" + texture + ".png"));
  Vec3 sum(0);
  for (const Rgba8 pixel : bitmap.pixels) sum += ToLinear(pixel.ToColor());
  return sum / static_cast<float>(bitmap.pixels.size());
}

UnlitLevel::Surface ReadSurface(const std::string& name) {
  const Data material = Data::Load(ContentPath("materials/" + name + ".yaml"));
  UnlitLevel::Surface surface;
  surface.albedo = ToLinear(material.Get("tint", Color(1)));
  if (material.Has("albedo")) surface.albedo *= MeanColor(material["albedo"].Text());
  surface.glows = material.Get("emission", Vec3(0)) != Vec3(0);
  surface.doubleSided = material.Get("doubleSided", false);
  // One failed condition is enough to let light through: a blend other than opaque, any emission,
  // or a `shading` entry.
  surface.blocksLight =
      material.Get("blend", "opaque") == "opaque" && !surface.glows && !material.Has("shading");
  return surface;
}

// The index is the place in `cells`, so the named cell must have been read already.
int CellIndex(const UnlitLevel& level, const Data& name) {
  const auto found = std::ranges::find(level.cells, name.Text(), &UnlitLevel::Cell::name);
  if (found == level.cells.end()) name.Fail("there is no cell '" + name.Text() + "'");
  return static_cast<int>(found - level.cells.begin());
}

int CircuitIndex(UnlitLevel& level, const std::string& name) {
  const auto index =
      std::ranges::find(level.circuits, name, &LevelCircuit::name) - level.circuits.begin();
  // The index was taken before the push, so it already fits the new entry: with only the unnamed
  // circuit in the list, a first new name gets 1. New circuits start switched on, except
  // lightning.
  if (index == std::ssize(level.circuits))
    level.circuits.push_back({name, name != kLightningCircuit});
  return static_cast<int>(index);
}

void ReadCell(UnlitLevel& level, const Data& data) {
  UnlitLevel::Cell& cell = level.cells.emplace_back();
  cell.name = data["name"].Text();
  cell.bounds = {data["min"].As<Vec3>(), data["max"].As<Vec3>()};
  cell.ambient = data["ambient"].As<Vec3>();
  cell.grime = data.Get("grime", cell.grime);
  cell.shell = ModelData::Load(data["shell"].Text());
  if (data.Has("props")) cell.props = ModelData::Load(data["props"].Text());
  for (const ModelData* model : {&cell.shell, &cell.props}) {
    for (const MeshData& mesh : model->meshes) {
      // Many meshes share a material, and reading one means averaging a whole texture.
      if (!level.surfaces.contains(mesh.material)) {
        level.surfaces[mesh.material] = ReadSurface(mesh.material);
      }
    }
  }
}

void ReadPortal(UnlitLevel& level, const Data& data) {
  const std::vector<Data>& cells = data["cells"].Items();
  const auto corners = data["corners"].As<std::vector<Vec3>>();
  // Checked before the copy below, which writes as many corners as it is given.
  if (cells.size() != 2 || corners.size() != 4) data.Fail("a portal has 2 cells and 4 corners");
  UnlitLevel::Portal& portal = level.portals.emplace_back();
  portal.cells = {CellIndex(level, cells[0]), CellIndex(level, cells[1])};
  std::ranges::copy(corners, portal.corners.begin());
  portal.door = data.Get("door", false);
}

void ReadLamp(UnlitLevel& level, const Data& data) {
  UnlitLevel::Lamp lamp;
  lamp.position = data["position"].As<Vec3>();
  lamp.light = ToLinear(data["color"].As<Color>()) * data["intensity"].As<float>();
  lamp.cell = CellIndex(level, data["cell"]);
  lamp.range = data.Get("range", lamp.range);
  lamp.size = data.Get("size", lamp.size);
  lamp.direction = Normalized(data.Get("direction", lamp.direction));
  lamp.angle = data.Get("angle", lamp.angle);
  lamp.glow = data.Get("glow", lamp.glow);
  const std::string circuit = data.Get("circuit", "");
  lamp.fitted = circuit != kWindowCircuit;
  if (lamp.fitted) lamp.circuit = CircuitIndex(level, circuit);
  // The list keeps a copy, so the changes below touch only the second lamp of a window.
  level.lamps.push_back(lamp);
  if (lamp.fitted) return;

  // The same window again, as it is for the instant of a flash: brighter, and with harder shadows.
  lamp.circuit = CircuitIndex(level, kLightningCircuit);
  // With the default range of 7 and size of 0.15, the flash reaches 10.5 and has a size of 0.045.
  lamp.light *= kLightningGain;
  lamp.range *= 1.5F;
  lamp.size *= 0.3F;
  level.lamps.push_back(lamp);
}

}  // namespace

UnlitLevel UnlitLevel::Load(const std::string& name) {
  const Data data = Data::Load(ContentPath("levels/" + name + ".yaml"));
  UnlitLevel level;
  for (const Data& cell : data["cells"].Items()) ReadCell(level, cell);
  for (const Data& portal : data.Optional("portals").Items()) ReadPortal(level, portal);
  for (const Data& lamp : data.Optional("lamps").Items()) ReadLamp(level, lamp);
  for (const Data& circuit : data.Optional("circuitsOff").Items()) {
    // Comes after the lamps and overrides the state their circuits began with. A name that no lamp
    // uses is added here, switched off.
    const int index = CircuitIndex(level, circuit.Text());
    level.circuits[index].on = false;
  }
  return level;
}

}  // namespace Quorvale::Bake
