// A level's floor plan: box-shaped rooms and the openings in their walls. The walls, the collision,
// the portals and the map are all drawn from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace Quorvale::Bake {

inline constexpr float kStoreyHeight = 3;  // From floor to ceiling.
inline constexpr float kHalfWall = 0.1F;

// As the map shows them: north is -x and east is +z.
enum class Side { West, North, East, South };
inline constexpr std::array kSides{Side::West, Side::North, Side::East, Side::South};

Side Opposite(Side side);
Vec3 Heading(Side side);

// The face of one wall, with coordinates of its own: `along` is the world's x or z, `y` the height
// over the room's floor and `out` the distance into the room.
struct Wall {
  Vec3 origin;
  Vec3 direction;
  Vec3 inward;
  Vec2 span;
  float yaw = 0;  // Of something that stands with its back to the wall.

  // One side of a box, seen from within it and from without.
  static Wall Inside(const Bounds& box, Side side);
  static Wall Outside(const Bounds& box, Side side);

  Vec3 Point(float along, float y, float out = 0) const;
  Bounds Block(Vec2 along, Vec2 y, Vec2 out = Vec2(0)) const;
  Vec2 AlongRange(const Bounds& block) const;
  Vec2 HeightRange(const Bounds& block) const { return Vec2(block.min.y, block.max.y) - origin.y; }
};

struct Covering {
  std::string material;
  Color tint{1};
};

struct Finish {
  Covering floor;
  Covering wall;
  Covering ceiling;
  Covering trim{"wall-gloss", {0.36F, 0.37F, 0.33F, 1}};
  std::optional<Covering> dado;
  float dadoHeight = 1.2F;
  float beamSpacing = 0;
  float grime = 1;
  float pit = 0;  // The floor is drawn this much lower, to make room for a lift's.
};

struct Stairs {
  Side towards = Side::West;  // The way the first flight climbs.
  float rise = 0;
};

struct Room {
  std::string name;
  std::string label;  // On signs and the map, with `hindi`; a room without `hindi` has neither.
  std::string hindi;
  Bounds extent;  // To the middle of the walls.
  Finish finish;
  std::optional<Stairs> stairs;
  bool outdoors =
      false;  // Its ceiling is the sky, all round, and its walls are those of its wings.

  std::string FileName() const;
  float Height() const { return extent.Size().y; }
  Bounds Inside() const;
  Wall WallOn(Side side) const { return Wall::Inside(Inside(), side); }
};

struct Opening {
  enum class Kind { Arch, Door, Double, Lift, Window };

  Kind kind = Kind::Arch;
  std::string name;
  Bounds hole;   // Right through the wall.
  int room = 0;  // The one a door swings into.
  Side side = Side::West;
  std::optional<int> beyond;

  bool HasLeaves() const { return kind == Kind::Door || kind == Kind::Double; }
  // Which wall of that room this opening is in, if any.
  std::optional<Side> SideIn(int roomIndex) const;
};

struct Plan {
  std::string name;
  std::vector<float> floorHeights;
  std::vector<Room> rooms;
  std::vector<Opening> openings;
  Data style;
  Data map;

  // Reads content/levels/<name>/plan.yaml.
  static Plan Load(const std::string& name);
  static Plan Read(const std::string& name, const Data& plan, const Data& style);

  const Room& RoomNamed(const Data& roomName) const;
};

// Where an entry stands: `at` is one [x, z] or a list of them.
std::vector<Vec2> ReadPlaces(const Data& at);

}  // namespace Quorvale::Bake
