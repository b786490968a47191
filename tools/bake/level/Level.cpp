/*
 * Turns a plan and its rooms' furnishing files into geometry, then writes it out. The constructor
 * does all the building: first one cell for each room, then the marks, signs and open leaves of
 * the doorways. Save only reads the result. A cell and its room share an index throughout, which
 * is how models and lamps find their room's name. A room with nowhere to stand, or two marks of
 * one name, stops the work with a ContentError.
 */
#include "bake/level/Level.h"

#include <set>

#include <fmt/core.h>

#include "bake/jobs/Job.h"
#include "bake/level/Architecture.h"
#include "bake/level/Furnisher.h"
#include "bake/level/Outdoors.h"
#include "bake/level/Signs.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr Vec3 kAmbient{0.035F, 0.045F, 0.06F};
// Width and height of an open leaf, used for every leaf whatever the size of its hole.
constexpr Vec2 kLeafSize{1.1F, 2.2F};
constexpr float kDoorSignHeight = 2.5F;

std::string Yaml(const Vec3& v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); }

// The place nearest the middle of a room where somebody could stand.
Vec3 StandingPlace(const Room& room, const Cell& cell) {
  constexpr Vec3 kElbowRoom{1.2F, 1.6F, 1.2F};
  constexpr float kStep = 0.25F;
  const Vec3 middle{room.extent.Center().x, room.extent.min.y, room.extent.Center().z};
  // Counts the steps to either side of the middle that keep the body within the walls. A room 6.2
  // wide inside gives (6.2 - 1.2) / 0.5 = 10 steps, or 2.5 each way, and half a body more reaches
  // the wall at 3.1. A room far too narrow gives a negative reach, so the loops never run and the
  // throw below follows.
  const IVec2 reach(
      Vec2(room.Inside().Size().x - kElbowRoom.x, room.Inside().Size().z - kElbowRoom.z) /
      (2 * kStep));
  // Infinitely far away, so the first free place always beats it; it also tells the end of the
  // search that nothing was found.
  Vec3 best{kInfinity};
  for (int x = -reach.x; x <= reach.x; ++x) {
    for (int z = -reach.y; z <= reach.y; ++z) {
      const Vec3 place = middle + Vec3(x, 0, z) * kStep;
      const Bounds body = Bounds::Around(place + kUp, kElbowRoom);
      const auto inTheWay = [&](const Bounds& obstacle) { return obstacle.Overlaps(body); };
      // The strict comparison keeps the earlier of two equally near places, and coming first it
      // spares the scan of obstacles for places that cannot win.
      if (Distance(place, middle) < Distance(best, middle) &&
          std::ranges::none_of(cell.obstacles, inTheWay)) {
        best = place;
      }
    }
  }
  if (best.x == kInfinity) throw ContentError("there is nowhere to stand in " + room.name);
  return best;
}

std::string DescribePortal(const Plan& plan, const Opening& opening) {
  const Wall wall = plan.rooms[opening.room].WallOn(opening.side);
  const Vec2 along = wall.AlongRange(opening.hole);
  const Vec2 height = wall.HeightRange(opening.hole);
  // Corners lie in the middle of the wall's thickness, and are listed around the edge of the hole
  // rather than row by row. The opening must have a room beyond, which Description checks.
  const auto corner = [&](int i, int j) {
    return Yaml(wall.Point(along[i], height[j], -kHalfWall));
  };
  return fmt::format("  - {{cells: [{}, {}], corners: [{}, {}, {}, {}], door: {}}}\n",
                     plan.rooms[opening.room].name, plan.rooms[opening.beyond.value()].name,
                     corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1),
                     opening.kind != Opening::Kind::Arch);
}

std::string DescribeLamp(const Lamp& lamp, const Room& room) {
  std::string text = fmt::format(
      "  - {{cell: {}, position: {}, color: {}, intensity: {}, range: {}, size: {}, glow: {}",
      room.name, Yaml(lamp.position), Yaml(lamp.color), lamp.intensity, lamp.range, lamp.size,
      lamp.glow);
  // Only a lamp with an angle has a direction worth writing. The entry's brace stays open until
  // the return so that these optional fields can follow.
  if (lamp.angle > 0)
    text += fmt::format(", direction: {}, angle: {}", Yaml(lamp.direction), lamp.angle);
  if (!lamp.circuit.empty()) text += ", circuit: " + lamp.circuit;
  return text + "}\n";
}

}  // namespace

// The cells are counted from plan_, not from the parameter, which has been moved from by then.
// This relies on plan_ being declared before cells_.
Level::Level(Plan plan) : plan_(std::move(plan)), cells_(plan_.rooms.size()) {
  for (int i = 0; i < std::ssize(cells_); ++i) BuildCell(i);
  for (const Opening& opening : plan_.openings) {
    if (opening.HasLeaves()) DressDoorway(opening);
  }
}

void Level::BuildCell(int roomIndex) {
  const Room& room = plan_.rooms[roomIndex];
  Cell& cell = cells_[roomIndex];
  const Data furnishing = Data::Load(fmt::format(
      "{}/levels/{}/rooms/{}.yaml", SourceContentFolder(), plan_.name, room.FileName()));

  // Gaps are gathered ahead of the furnishing because BuildRoom needs them while it builds the
  // walls.
  std::vector<Vec2> gaps;
  for (const Data& entry : furnishing.Items()) {
    if (entry.Has("gap")) gaps.push_back(entry["gap"].As<Vec2>());
  }
  if (room.outdoors) {
    BuildGrounds(room, cell);
  } else {
    BuildRoom(plan_, roomIndex, gaps, cell);
  }
  Furnisher furnisher(plan_, room, cell);
  for (const Data& entry : furnishing.Items()) furnisher.Add(entry);
  // Must follow the furnishing, since the search avoids the obstacles that are in the cell by now.
  cell.marks.push_back({room.name + " centre", StandingPlace(room, cell), 0});
}

// Marks each hinge so that the closed leaf lies along the mark's +X, and names the room outside.
void Level::DressDoorway(const Opening& door) {
  const Room& room = plan_.rooms[door.room];
  // The doorway is worked out from the room beyond, whose cell receives the marks and the sign. An
  // opening with leaves must therefore have a room beyond, or value() throws.
  const Wall outside = plan_.rooms[door.beyond.value()].WallOn(Opposite(door.side));
  const Vec2 along = outside.AlongRange(door.hole);
  const float foot = outside.HeightRange(door.hole)[0];
  const float middle = (along[0] + along[1]) / 2;
  const Quat facing = Euler(0, outside.yaw, 0);
  const Vec3 center = outside.Point(middle, foot, -kHalfWall);
  // Half the hole's width, along the wall: a hole from 3 to 5 has its middle at 4 and its jambs 1
  // to either side.
  const Vec3 toJamb = glm::cross(kUp, outside.inward) * (along[1] - middle);

  Cell& cell = cells_[door.beyond.value()];
  const auto addHinge = [&](const char* suffix, const Vec3& hinge, float yaw) {
    cell.marks.push_back({door.name + suffix, hinge, yaw});
    // An open leaf stands square to the wall and reaches away from the room beyond, into the
    // door's own room.
    const Vec3 edge = hinge - outside.inward * kLeafSize.x;
    const Vec3 up = kUp * kLeafSize.y;
    openDoors_.Add(room.finish.trim, Quad({hinge, edge, edge + up, hinge + up}, outside.direction));
  };
  if (door.kind == Opening::Kind::Double) {
    addHinge(" left doorway", center - toJamb, outside.yaw);
    // Turned half round, so that this leaf's +X also runs from its hinge towards the middle of the
    // doorway.
    addHinge(" right doorway", center + toJamb, outside.yaw + 180);
  } else {
    addHinge(" doorway", center - toJamb, outside.yaw);
  }
  if (!room.hindi.empty()) {
    BuildSign(plan_, room, Arrow::None,
              Compose(outside.Point(middle, foot + kDoorSignHeight), facing), cell);
  }
}

void Level::Save(const Output& output) const {
  const auto save = [&](const Batch& batch, const std::string& model) {
    batch.ToModel().Save(output.Path("models/" + model + ".model"));
  };
  // Collision is merged over all cells into one model, while shells and props stay apart for each
  // cell.
  Batch collision;
  for (size_t i = 0; i < cells_.size(); ++i) {
    save(cells_[i].shell, CellModel(plan_.rooms[i], "shell"));
    save(cells_[i].props, CellModel(plan_.rooms[i], "props"));
    collision.Add({"concrete"}, cells_[i].collision);
  }
  save(collision, "levels/" + plan_.name + "-collision");
  save(openDoors_, "levels/" + plan_.name + "-open-doors");
  WriteFile(output.Path("levels/" + plan_.name + ".yaml"), Description());
  WriteFile(output.Path("scenes/levels/" + plan_.name + "-marks.yaml"), MarksScene());
}

// Save and Description both take the name from here, so the description always points at the
// models that were written.
std::string Level::CellModel(const Room& room, std::string_view part) const {
  return fmt::format("levels/{}/{}-{}", plan_.name, room.FileName(), part);
}

std::string Level::Description() const {
  std::string text = "cells:\n";
  for (const Room& room : plan_.rooms) {
    text += fmt::format(
        "  - {{name: {}, min: {}, max: {}, ambient: {}, grime: {}, shell: {}, props: {}}}\n",
        room.name, Yaml(room.extent.min), Yaml(room.extent.max), Yaml(kAmbient), room.finish.grime,
        CellModel(room, "shell"), CellModel(room, "props"));
  }
  text += "portals:\n";
  for (const Opening& opening : plan_.openings) {
    if (opening.beyond) text += DescribePortal(plan_, opening);
  }
  text += "lamps:\n";
  for (size_t i = 0; i < cells_.size(); ++i) {
    for (const Lamp& lamp : cells_[i].lamps) text += DescribeLamp(lamp, plan_.rooms[i]);
  }
  return text + "circuitsOff: [Lightning]\n";
}

std::string Level::MarksScene() const {
  // One set for all cells, because the marks end up in a single scene: names must differ across
  // the whole level, not just within a room.
  std::set<std::string> names;
  std::string text = "- name: Marks\n  children:\n";
  for (const Cell& cell : cells_) {
    for (const Mark& mark : cell.marks) {
      if (!names.insert(mark.name).second) throw ContentError("two marks are named " + mark.name);
      text += fmt::format("    - {{name: {}, tag: Mark, position: {}, rotation: [0, {:.1f}, 0]}}\n",
                          mark.name, Yaml(mark.position), mark.yaw);
    }
  }
  return text;
}

}  // namespace Quorvale::Bake
