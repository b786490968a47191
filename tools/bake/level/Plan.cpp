/*
 * Turns a level's YAML into a Plan whose rooms are boxes and whose openings are boxes cut through
 * the walls between them. Read adds the rooms and windows of all floors first, then finds for each
 * remaining opening the two rooms on either side of its place. Positions on a wall go through
 * Wall, which swaps world coordinates for a distance along, a height and a distance out. Bad input
 * ends in Data::Fail, and the code after such calls relies on it not returning.
 */
#include "bake/level/Plan.h"

#include <cctype>

#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr float kWindowSill = 1;
// Replaces the storey height for outdoor rooms, even where stairs are given.
constexpr float kSkyHeight = 30;

// The width is in x and the height in y.
Vec2 OpeningSize(Opening::Kind kind) {
  switch (kind) {
    case Opening::Kind::Arch:
      return {2.4F, 2.5F};
    case Opening::Kind::Door:
      return {1.1F, 2.2F};
    case Opening::Kind::Double:
      return {2.0F, 2.2F};
    case Opening::Kind::Lift:
      return {1.4F, 2.2F};
    case Opening::Kind::Window:
      return {1.2F, 1.5F};
  }
  return {};
}

// `along` is the middle of the opening and `foot` its height over the room's floor. The wall's
// face lies kHalfWall in front of the wall's middle, so going back 2 * 0.1 = 0.2 reaches the face
// in the next room.
Bounds Hole(const Wall& wall, Opening::Kind kind, float along, float foot) {
  const Vec2 size = OpeningSize(kind);
  return wall.Block({along - size.x / 2, along + size.x / 2}, {foot, foot + size.y},
                    {-2 * kHalfWall, 0});
}

Covering ReadCovering(const Data& data) {
  if (data.Items().size() != 2) data.Fail("a surface is a material and a tint");
  return {data.Items()[0].Text(), data.Items()[1].As<Color>()};
}

// Floor, wall and ceiling are read without asking whether they are there. The rest keep the
// defaults that Finish declares.
Finish ReadFinish(const Data& data) {
  data.AllowOnly(
      {"floor", "wall", "ceiling", "trim", "dado", "dadoHeight", "beams", "grime", "pit"});
  Finish finish;
  finish.floor = ReadCovering(data["floor"]);
  finish.wall = ReadCovering(data["wall"]);
  finish.ceiling = ReadCovering(data["ceiling"]);
  if (data.Has("trim")) finish.trim = ReadCovering(data["trim"]);
  if (data.Has("dado")) finish.dado = ReadCovering(data["dado"]);
  finish.dadoHeight = data.Get("dadoHeight", finish.dadoHeight);
  finish.beamSpacing = data.Get("beams", finish.beamSpacing);
  finish.grime = data.Get("grime", finish.grime);
  finish.pit = data.Get("pit", finish.pit);
  return finish;
}

void AddRoom(Plan& plan, const Data& data, float floorHeight) {
  data.AllowOnly({"name", "label", "hindi", "x", "z", "finish", "stairs", "windows", "outdoors"});
  Room room;
  room.name = data["name"].Text();
  room.label = data.Get("label", room.name);
  room.hindi = data.Get("hindi", "");
  room.finish = ReadFinish(plan.style["finishes"][data["finish"].Text()]);
  if (const Data* stairs = data.Find("stairs")) {
    room.stairs = Stairs{(*stairs)["towards"].As<Side>(), (*stairs)["rise"].As<float>()};
  }
  // A stairwell is higher by its rise: with a rise of 3 it is 6 high and reaches the ceiling of
  // the next storey.
  const float rise = room.stairs ? room.stairs->rise : 0;
  room.outdoors = data.Get("outdoors", false);
  const float height = room.outdoors ? kSkyHeight : rise + kStoreyHeight;
  const auto x = data["x"].As<Vec2>();
  const auto z = data["z"].As<Vec2>();
  room.extent = {{x[0], floorHeight, z[0]}, {x[1], floorHeight + height, z[1]}};
  // Neighbours share the middle of a wall, so their extents touch. The insides are compared
  // because these lie 0.2 apart across such a wall.
  for (const Room& other : plan.rooms) {
    if (other.Inside().Overlaps(room.Inside())) data.Fail("this room overlaps " + other.name);
  }

  for (const Data& row : data.Optional("windows").Entries()) {
    const std::optional<Side> side = EnumFromName<Side>(row.Key());
    if (!side) row.Fail("'" + row.Key() + "' is no side of a room");
    for (const float along : row.As<std::vector<float>>()) {
      Opening& window = plan.openings.emplace_back();
      window.kind = Opening::Kind::Window;
      // The room is added only after its windows, so the present size is the index that it will
      // get.
      window.room = static_cast<int>(plan.rooms.size());
      window.side = *side;
      // A stairwell's windows light its half landing.
      window.hole = Hole(room.WallOn(*side), window.kind, along, kWindowSill + rise / 2);
    }
  }
  plan.rooms.push_back(std::move(room));
}

// A point within the thickness of a wall is in no room.
std::optional<int> RoomAt(const Plan& plan, const Vec3& point) {
  for (int i = 0; i < std::ssize(plan.rooms); ++i) {
    if (plan.rooms[i].Inside().Contains(point)) return i;
  }
  return std::nullopt;
}

void AddOpening(Plan& plan, const Data& data, const Vec3& foot) {
  data.AllowOnly({"kind", "at", "into", "name"});
  for (const Side side : kSides) {
    // `foot` is in the middle of the wall, so a step of 0.2 either way clears its half thickness
    // of 0.1. With the wall's middle at x = 5, the rooms are looked up at 4.8 and 5.2, and one
    // unit up to be clear of the floor.
    const Vec3 step = Heading(side) * (2 * kHalfWall);
    const std::optional<int> room = RoomAt(plan, foot + kUp - step);
    const std::optional<int> beyond = RoomAt(plan, foot + kUp + step);
    // Both points are in the same room if the place is out in the open or the step runs along a
    // wall.
    if (!room || !beyond || room == beyond) continue;
    // A wall matches twice, once from either room. `into` picks the room that the opening belongs
    // to; without it the first match in the order of kSides wins.
    if (data.Get("into", plan.rooms[*room].name) != plan.rooms[*room].name) continue;

    const Wall wall = plan.rooms[*room].WallOn(side);
    const auto kind = data["kind"].As<Opening::Kind>();
    // The height is taken from this room's own floor: an opening at 3 in a stairwell that starts
    // at 0 has its foot at 3.
    const Bounds hole = Hole(wall, kind, glm::dot(foot, wall.direction), foot.y - wall.origin.y);
    plan.openings.push_back(
        {kind, data.Get("name", plan.rooms[*room].name), hole, *room, side, beyond});
    return;
  }
  data.Fail("this opening is not in a wall between two rooms");
}

}  // namespace

// Relies on the sides being listed in turn round the compass: East is 2, and (2 + 2) % 4 is 0,
// West.
Side Opposite(Side side) { return kSides[(static_cast<size_t>(side) + 2) % kSides.size()]; }

// The order must match the enumerators of Side.
Vec3 Heading(Side side) {
  const std::array headings{-kForward, -kRight, kForward, kRight};
  return headings[static_cast<size_t>(side)];
}

Wall Wall::Inside(const Bounds& box, Side side) {
  Wall wall;
  wall.inward = -Heading(side);
  const Vec3 across = glm::abs(wall.inward);
  // The horizontal axis that the wall does not face, in its positive sense, so `along` equals the
  // world's coordinate.
  wall.direction = kRight + kForward - across;
  // Not a corner of the wall: the part along the wall stays 0. A wall that faces the positive way
  // is on the box's lower side, hence min.
  wall.origin = across * (wall.inward == across ? box.min : box.max) + kUp * box.min.y;
  wall.span = wall.AlongRange(box);
  wall.yaw = 90.0F * static_cast<float>(side);
  return wall;
}

// The same face with `out` growing away from the box; origin and span stay as they are.
Wall Wall::Outside(const Bounds& box, Side side) {
  Wall wall = Inside(box, side);
  wall.inward = -wall.inward;
  wall.yaw += 180;
  return wall;
}

Vec3 Wall::Point(float along, float y, float out) const {
  return origin + direction * along + kUp * y + inward * out;
}

// Two opposite corners are enough, and Bounds sorts them where `inward` is negative.
Bounds Wall::Block(Vec2 along, Vec2 y, Vec2 out) const {
  Bounds block;
  block.Add(Point(along[0], y[0], out[0]));
  block.Add(Point(along[1], y[1], out[1]));
  return block;
}

Vec2 Wall::AlongRange(const Bounds& block) const {
  return {glm::dot(block.min, direction), glm::dot(block.max, direction)};
}

std::string Room::FileName() const {
  std::string file;
  for (const char letter : name) {
    if (letter == '\'') continue;
    file += letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
  }
  return file;
}

Bounds Room::Inside() const {
  const Vec3 inset{kHalfWall, 0, kHalfWall};
  return {extent.min + inset, extent.max - inset};
}

// The room beyond has the same wall on its opposite side. A window's `beyond` is empty and equals
// no index.
std::optional<Side> Opening::SideIn(int roomIndex) const {
  if (roomIndex == room) return side;
  if (roomIndex == beyond) return Opposite(side);
  return std::nullopt;
}

Plan Plan::Load(const std::string& name) {
  const std::string folder = SourceContentFolder() + "/levels/";
  return Read(name, Data::Load(folder + name + "/plan.yaml"), Data::Load(folder + "style.yaml"));
}

Plan Plan::Read(const std::string& name, const Data& data, const Data& style) {
  data.AllowOnly({"map", "floors"});
  Plan plan;
  plan.name = name;
  plan.style = style;
  plan.map = data.Optional("map");
  for (const Data& floor : data["floors"].Items()) {
    floor.AllowOnly({"height", "rooms", "openings"});
    plan.floorHeights.push_back(floor["height"].As<float>());
    for (const Data& room : floor["rooms"].Items()) AddRoom(plan, room, plan.floorHeights.back());
  }
  // Only now, since an opening may lead into a stairwell that is listed with a later floor.
  for (const Data& floor : data["floors"].Items()) {
    for (const Data& opening : floor.Optional("openings").Items()) {
      for (const Vec2& at : ReadPlaces(opening["at"])) {
        // A place is [x, z], so its y is the world's z.
        AddOpening(plan, opening, {at.x, floor["height"].As<float>(), at.y});
      }
    }
  }
  return plan;
}

// The reference points into `rooms` and lasts only until that vector changes.
const Room& Plan::RoomNamed(const Data& roomName) const {
  const auto found = std::ranges::find(rooms, roomName.Text(), &Room::name);
  if (found == rooms.end()) roomName.Fail("there is no room '" + roomName.Text() + "'");
  return *found;
}

// The first item decides: [3, 4] is one place, [[3, 4], [5, 6]] two.
std::vector<Vec2> ReadPlaces(const Data& at) {
  if (!at.Items().empty() && at.Items().front().IsList()) return at.As<std::vector<Vec2>>();
  return {at.As<Vec2>()};
}

}  // namespace Quorvale::Bake
