/*
 * Places a room's furniture from its entries. Add builds pipes, trays, columns and wings straight
 * away; any other entry but a gap gets its model from ModelOf and its placements from OnWall or
 * OnFloor, and Place then puts the model down with whatever else the entry asks for. What an entry
 * carries goes through Place again, so loads can carry loads. The results collect in the one cell,
 * and a wrong entry is reported through its own Fail.
 */
#include "bake/level/Furnisher.h"

#include "bake/level/Architecture.h"
#include "bake/level/Decals.h"
#include "bake/level/Outdoors.h"
#include "bake/level/Services.h"
#include "bake/level/Signs.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

// The skirting is 0.02 deep, so this leaves 0.005 between it and the furniture.
constexpr float kSkirtingClearance = 0.025F;
constexpr float kLeafClearance = 0.005F;

Quat Rotation(const Data& entry) {
  return Euler(entry.Get("pitch", 0.0F), entry.Get("yaw", 0.0F), entry.Get("roll", 0.0F));
}

// The highest of a model's surfaces below a point.
std::optional<float> SurfaceBelow(const ModelData& model, const Vec3& point) {
  std::optional<float> highest;
  for (const MeshData& mesh : model.meshes) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) {
        return mesh.vertices[mesh.indices[i + k]].position - point;
      };
      const Vec3 a = corner(0);
      const Vec3 b = corner(1);
      const Vec3 c = corner(2);
      // Seen from above, each is twice the area of the triangle between the point and one edge.
      // Their sum does the same for the whole triangle and is zero or less for upright and
      // downward faces; one clearly negative weight means that the point lies outside.
      const Vec3 weights{glm::cross(b, c).y, glm::cross(c, a).y, glm::cross(a, b).y};
      const float area = weights.x + weights.y + weights.z;
      if (area <= 0 || std::min({weights.x, weights.y, weights.z}) < -1e-6F) continue;
      const float above = glm::dot(weights, Vec3(a.y, b.y, c.y)) / area;
      if (above <= 0) highest = std::max(highest.value_or(-kInfinity), point.y + above);
    }
  }
  return highest;
}

std::vector<Mat4> OnCarrier(const Data& entry, const Mat4& placement, const ModelData& carrier) {
  std::vector<Mat4> placements;
  for (const Vec2& at : entry.Has("at") ? ReadPlaces(entry["at"]) : std::vector{Vec2(0)}) {
    // Here `y` is where the search starts, not where the load ends up: a value between two shelves
    // puts it on the lower one.
    const auto top = SurfaceBelow(carrier, {at.x, entry.Get("y", kStoreyHeight), at.y});
    if (!top) entry.Fail("there is nothing under this to carry it");
    placements.push_back(placement * Compose({at.x, *top, at.y}, Rotation(entry)));
  }
  return placements;
}

// How far a model must be lifted to rest on the floor once it has been tipped over.
float RestingHeight(const Data& entry, const Bounds& extent) {
  if (!entry.Has("pitch") && !entry.Has("roll")) return 0;
  // A cupboard 0.6 deep, centred on its origin and tipped by a pitch of 90, reaches 0.3 below it
  // and is lifted by as much.
  return -extent.Transformed(Compose({}, Rotation(entry))).min.y;
}

}  // namespace

void Furnisher::Add(const Data& entry) {
  if (entry.Has("gap")) return;  // The ceiling has been built around it.
  if (entry.Has("pipes")) return BuildPipes(room_.WallOn(entry["pipes"].As<Side>()), cell_);
  if (entry.Has("tray")) return BuildCableTray(room_.WallOn(entry["tray"].As<Side>()), cell_);
  if (entry.Has("column")) return BuildColumn(room_, entry["column"].As<Vec2>(), cell_);
  if (entry.Has("wing")) return BuildWing(entry["wing"], room_, cell_);

  const ModelData model = ModelOf(entry);
  // An entry may be a mere decal or mark; without meshes it counts as a point.
  const Bounds extent = model.meshes.empty() ? Bounds{{}, {}} : model.ComputeBounds();
  for (const Mat4& placement : entry.Has("wall") ? OnWall(entry, extent) : OnFloor(entry, extent)) {
    Place(entry, model, placement);
  }
}

std::vector<Mat4> Furnisher::OnWall(const Data& entry, const Bounds& extent) const {
  const Wall wall = room_.WallOn(entry["wall"].As<Side>());
  // What stands against the wall is pushed out until its back clears it: a back at z = -0.4 gives
  // 0.425, or 0.405 if framed, on top of `out`. With a `y` it hangs instead, and only `out` moves
  // it off the wall.
  const bool stands = !entry.Has("y") && extent.min.z < 0;
  const float clearance = entry.Get("framed", false) ? kLeafClearance : kSkirtingClearance;
  const float out = entry.Get("out", 0.0F) + (stands ? clearance - extent.min.z : 0);
  const Data& along = entry["along"];
  std::vector<Mat4> placements;
  for (const float place :
       along.IsList() ? along.As<std::vector<float>>() : std::vector{along.As<float>()}) {
    // The entry's own turn is applied first, so its yaw counts from the wall's and not from the
    // world's.
    placements.push_back(Compose(wall.Point(place, entry.Get("y", 0.0F), out),
                                 Euler(0, wall.yaw, 0) * Rotation(entry)));
  }
  return placements;
}

std::vector<Mat4> Furnisher::OnFloor(const Data& entry, const Bounds& extent) const {
  // What lies nearly all below its own origin was made to hang.
  const bool hangs = extent.min.y < -4 * extent.max.y && !entry.Has("pitch");
  // A fixture from -1 to 0.1 hangs at ceiling height, as -1 is below -0.4; a table from 0 to 0.8
  // does not. A `y` in the entry replaces either height.
  const float y = entry.Get("y", hangs ? room_.Height() : RestingHeight(entry, extent));
  std::vector<Mat4> placements;
  for (const Vec2& at : ReadPlaces(entry["at"])) {
    placements.push_back(Compose({at.x, room_.extent.min.y + y, at.y}, Rotation(entry)));
  }
  return placements;
}

void Furnisher::Place(const Data& entry, const ModelData& model, const Mat4& placement) {
  entry.AllowOnly({"model",  "mark",  "lamp",    "decal", "sign",      "duct",  "tree",   "at",
                   "wall",   "along", "out",     "y",     "yaw",       "pitch", "roll",   "carries",
                   "framed", "size",  "towards", "color", "intensity", "range", "circuit"});
  // Tests the origin alone; parts of the model may reach further.
  if (!room_.extent.Contains(placement[3])) entry.Fail("this lies outside " + room_.name);

  PlaceModel(model, placement);
  if (entry.Has("lamp")) PlaceLamp(entry, placement);
  if (entry.Has("decal")) PlaceDecal(entry, placement);
  if (entry.Has("sign")) PlaceSign(entry, placement);
  if (entry.Has("tree")) BuildTree(placement[3], entry["tree"].As<float>(), cell_);
  if (entry.Has("duct")) BuildDuct(placement, entry["duct"].As<float>(), cell_);
  if (entry.Get("framed", false)) {
    const Wall wall = room_.WallOn(entry["wall"].As<Side>());
    BuildBlindDoorway(room_, wall, glm::dot(Vec3(placement[3]), wall.direction), cell_);
  }
  if (entry.Has("mark")) {
    // The third column is where the placement's +Z points: yaw 0 for +Z, 90 for +X.
    const float yaw = glm::degrees(std::atan2(placement[2].x, placement[2].z));
    cell_.marks.push_back({entry["mark"].Text(), placement[3], yaw});
  }
  for (const Data& carried : entry.Optional("carries").Items()) {
    const ModelData load = ModelOf(carried);
    // The seats are found on this entry's model, so an entry without one can carry nothing and
    // fails.
    for (const Mat4& seat : OnCarrier(carried, placement, model)) Place(carried, load, seat);
  }
}

void Furnisher::PlaceModel(const ModelData& model, const Mat4& placement) {
  for (const MeshData& mesh : model.meshes) {
    cell_.props.Add({mesh.material}, Shape{mesh.vertices, mesh.indices}.Transform(placement));
  }
  // Collision comes from the model's boxes alone, so a model with none blocks nobody.
  for (const Bounds& box : model.collisionBoxes) cell_.AddObstacle(box, placement);
}

void Furnisher::PlaceLamp(const Data& entry, const Mat4& placement) {
  const Data settings = LampSettings(entry);
  // The offset is moved and turned with the lamp but the direction only turned, so a zero one
  // stays zero and the lamp shines all round.
  cell_.lamps.push_back({.position = TransformPoint(placement, settings.Get("offset", Vec3(0))),
                         .color = settings["color"].As<Color>(),
                         .intensity = settings["intensity"].As<float>(),
                         .range = settings["range"].As<float>(),
                         .glow = settings.Get("glow", 0.0F),
                         .direction = Mat3(placement) * settings.Get("direction", Vec3(0)),
                         .angle = settings.Get("angle", 0.0F),
                         .circuit = settings.Get("circuit", "")});
}

void Furnisher::PlaceDecal(const Data& entry, const Mat4& placement) {
  Shape decal = DecalSheet(entry["decal"], entry["size"].As<Vec2>());
  // Each lies a little further off its surface than the last, so that overlaps do not flicker.
  decal.Move(kForward * (0.003F + 0.0003F * static_cast<float>(decals_++)));
  // Turned only after the shift above, which therefore raises a floor decal and brings a wall
  // decal forward.
  if (!entry.Has("wall")) decal.Turn({-90, 0, 0});
  cell_.shell.Add({kDecalMaterial}, decal.Transform(placement));
}

void Furnisher::PlaceSign(const Data& entry, const Mat4& placement) {
  Arrow arrow = Arrow::None;
  if (entry.Has("towards")) {
    // The sign's own +X is on the reader's left.
    const float leftward = glm::dot(Heading(entry["towards"].As<Side>()), Vec3(placement[0]));
    arrow = leftward > 0 ? Arrow::Left : Arrow::Right;
  }
  const Room& destination = plan_.RoomNamed(entry["sign"]);
  if (destination.hindi.empty()) entry.Fail(destination.name + " has no label");
  BuildSign(plan_, destination, arrow, placement, cell_);
}

Data Furnisher::LampSettings(const Data& entry) const {
  // The lamp kind in the plan's style supplies what the entry leaves out, its model too, which is
  // why ModelOf asks here.
  Data settings = plan_.style["lamps"][entry["lamp"].Text()];
  settings.Merge(entry);
  return settings;
}

ModelData Furnisher::ModelOf(const Data& entry) const {
  const std::string name = (entry.Has("lamp") ? LampSettings(entry) : entry).Get("model", "");
  if (name.empty()) return {};
  if (!FindContent("models/" + name + ".model")) entry.Fail("there is no model '" + name + "'");
  return ModelData::Load(name);
}

}  // namespace Quorvale::Bake
