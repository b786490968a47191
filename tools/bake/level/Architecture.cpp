/*
 * Turns a planned room into geometry. BuildRoom lays the floor and the ceiling, then goes round
 * the sides, gathering the openings of each before AddWall, which cuts them out of the wall, its
 * collision and its lower mouldings. Flat faces go to the cell's `shell`, loose pieces such as
 * flakes and cables to `props`, and what stops movement to `collision`. Dice are seeded by
 * position, so the same plan gives the same debris.
 */
#include "bake/level/Architecture.h"

#include "bake/common/Noise.h"
#include "bake/common/Shapes.h"

namespace Quorvale::Bake {
namespace {

constexpr float kPanelSize = 0.6F;
constexpr float kColumnWidth = 0.45F;
constexpr float kCeilingVoid = 0.3F;
constexpr Vec2 kBeamSize{0.3F, 0.24F};

// A strip along a wall with a chamfered edge, which stops at openings.
void AddMoulding(const Wall& wall, Vec2 height, float depth, std::span<const Bounds> holes,
                 const Covering& covering, Cell& cell) {
  // The pieces run from gap to gap, and an empty gap one depth past the wall's end closes the
  // last. With a wall from 0 to 4, a depth of 0.02 and a door from 1 to 2, they are -0.02 to 1 and
  // 2 to 4.02.
  std::vector<Vec2> breaks{Vec2(wall.span[1] + depth)};
  for (const Bounds& hole : holes) {
    // An opening breaks the strip only where their heights overlap, so a window above the skirting
    // leaves that whole.
    const Vec2 range = wall.HeightRange(hole);
    if (range[0] < height[1] && range[1] > height[0]) breaks.push_back(wall.AlongRange(hole));
  }
  std::ranges::sort(breaks, [](Vec2 a, Vec2 b) { return a[0] < b[0]; });

  const bool onFloor = height[0] == 0;
  // The front stops half a depth short of the edge to leave room for the chamfer: a skirting 0.14
  // high and 0.02 deep is upright to 0.13. On the floor there is no lower chamfer.
  const Vec2 front{onFloor ? 0 : height[0] + depth / 2, height[1] - depth / 2};
  float from = wall.span[0] - depth;
  for (const Vec2& gap : breaks) {
    const auto slope = [&](float frontY, float wallY, float up) {
      return Quad({wall.Point(from, frontY, depth), wall.Point(gap[0], frontY, depth),
                   wall.Point(gap[0], wallY), wall.Point(from, wallY)},
                  Normalized(wall.inward + kUp * (2 * up)));
    };
    cell.shell.Add(covering, Face(wall.Block({from, gap[0]}, front, {0, depth}), wall.inward));
    cell.shell.Add(covering, slope(front[1], height[1], 1));
    if (!onFloor) cell.shell.Add(covering, slope(front[0], height[0], -1));
    from = gap[1];
  }
}

// Flakes of paint and lumps of plaster, in drifts along the foot of a wall.
void AddFallenPlaster(const Wall& wall, const Finish& finish, Cell& cell) {
  constexpr float kFlakesPerMetre = 14;
  Dice dice(static_cast<int>(glm::dot(wall.Point(wall.span[0], 0), Vec3(131, 57, 17))));
  // Counts tries rather than flakes: a wall of 5 m with a grime of 0.5 makes 35, and the drift
  // test below may drop some.
  const int count =
      static_cast<int>((wall.span[1] - wall.span[0]) * kFlakesPerMetre * finish.grime);
  Shape flakes;
  for (int i = 0; i < count; ++i) {
    const float along = dice.Roll(wall.span[0], wall.span[1]);
    const float drift = Noise(wall.Point(along, 0) * 0.8F);
    if (dice.Roll(0.35F, 0.8F) > drift) continue;
    const Vec3 center = wall.Point(along, 0.004F, 0.06F + dice.Roll() * dice.Roll() * drift);
    const float size = 0.02F + 0.07F * dice.Roll() * dice.Roll();
    const float turn = dice.Roll(0, 360);
    const Color shade(Vec3(dice.Roll(0.6F, 1)), 1);
    const auto first = static_cast<uint32_t>(flakes.vertices.size());
    for (const float angle : {0.0F, 80.0F, 190.0F, 265.0F}) {
      const Vec3 corner = center + Euler(0, turn + angle, 0) *
                                       Vec3(0, dice.Roll(0, 0.3F), dice.Roll(0.6F, 1.3F)) * size;
      flakes.AddVertex(corner, kUp, {corner.x, corner.z}, shade);
    }
    flakes.AddTriangle(first, first + 1, first + 2);
    flakes.AddTriangle(first, first + 2, first + 3);
  }
  cell.props.Add(finish.wall, flakes);
}

void AddWall(const Room& room, const Wall& wall, std::span<const Bounds> holes, Cell& cell) {
  const Finish& finish = room.finish;
  const float top = room.Height();
  const auto band = [&](float low, float high) {
    return Face(wall.Block(wall.span, {low, high}), wall.inward, holes);
  };
  cell.collision.Add(band(0, top));
  // Flakes are laid at floor level, where they would hang in the air above a sunken pit.
  if (finish.pit == 0) AddFallenPlaster(wall, finish, cell);
  // The wall's finish starts where the dado ends; two faces in one plane would flicker.
  cell.shell.Add(finish.wall, band(finish.dado ? finish.dadoHeight : 0, top));
  AddMoulding(wall, {0, 0.14F}, 0.02F, holes, finish.trim, cell);
  AddMoulding(wall, {top - 0.07F, top + 0.01F}, 0.04F, {},
              {finish.trim.material, Color(0.62F, 0.62F, 0.57F, 1)}, cell);
  if (finish.dado) {
    cell.shell.Add(*finish.dado, band(0, finish.dadoHeight));
    AddMoulding(wall, finish.dadoHeight + Vec2(-0.03F, 0.03F), 0.02F, holes, finish.trim, cell);
  }
}

// The dark above a fallen panel, and the cable that hangs out of it.
void AddCeilingVoid(const Bounds& hole, Cell& cell) {
  const Covering soot{"concrete", {0.22F, 0.21F, 0.2F, 1}};
  // Each side is the box flattened onto one of its planes: for +X, min.x moves up to max.x. The
  // faces look inward, and none closes the bottom, which is open to the room.
  for (const Vec3& outward : {kRight, -kRight, kForward, -kForward, kUp}) {
    Bounds side = hole;
    side.min += glm::max(outward, 0.0F) * hole.Size();
    side.max += glm::min(outward, 0.0F) * hole.Size();
    cell.shell.Add(soot, Face(side, -outward));
  }
  Dice dice(static_cast<int>(hole.min.x * 31 + hole.min.z * 7));
  const Vec3 center = hole.Center();
  // The ends sit inside the void, 0.25 above the ceiling, and the middle points sag to between
  // 0.25 and 0.75 below it.
  const std::array path{center + Vec3(-0.25F, 0.1F, dice.Roll(-0.2F, 0.2F)),
                        center + Vec3(-0.1F, -dice.Roll(0.5F, 0.9F), 0),
                        center + Vec3(0.15F, -dice.Roll(0.4F, 0.8F), 0.1F),
                        center + Vec3(0.25F, 0.1F, dice.Roll(-0.2F, 0.2F))};
  cell.props.Add(kDarkIron, Tube(RoundCorners(path, 0.15F), 0.008F, 4));
}

void AddCeiling(const Room& room, std::span<const Vec2> gaps, Cell& cell) {
  Bounds ceiling = room.Inside();
  ceiling.min.y = ceiling.max.y;
  std::vector<Bounds> holes;
  for (const Vec2& gap : gaps) {
    // Snaps to the panel that holds the gap: 1.0 becomes 0.6, for a panel from 0.6 to 1.2.
    const Vec2 corner = glm::floor(gap / kPanelSize) * kPanelSize;
    const Vec3 low{corner.x, ceiling.min.y, corner.y};
    holes.push_back({low, low + Vec3(kPanelSize, kCeilingVoid, kPanelSize)});
    AddCeilingVoid(holes.back(), cell);
  }
  cell.shell.Add(room.finish.ceiling, Face(ceiling, -kUp, holes));
  // Solid across the gaps too, so nothing can rise into the void.
  cell.collision.Add(Face(ceiling, -kUp));
}

// Beams take the short way across the room.
void AddBeams(const Room& room, Cell& cell) {
  const Vec3 size = room.Inside().Size();
  const Wall wall = room.WallOn(size.x > size.z ? Side::West : Side::North);
  const int bays =
      static_cast<int>(std::lround(std::max(size.x, size.z) / room.finish.beamSpacing));
  for (int i = 1; i < bays; ++i) {
    const float along =
        Lerp(wall.span[0], wall.span[1], static_cast<float>(i) / static_cast<float>(bays));
    const Bounds beam = wall.Block(along + Vec2(-0.5F, 0.5F) * kBeamSize.x,
                                   {size.y - kBeamSize.y, size.y}, {0, std::min(size.x, size.z)});
    for (const Vec3& normal : {wall.direction, -wall.direction, -kUp}) {
      cell.shell.Add(room.finish.ceiling, Face(beam, normal));
    }
  }
}

}  // namespace

void BuildRoom(const Plan& plan, int roomIndex, std::span<const Vec2> gaps, Cell& cell) {
  const Room& room = plan.rooms[roomIndex];
  Bounds floor = room.extent;
  floor.max.y = floor.min.y;
  // The floor stays solid at its own level even where there is a pit; only the visible face moves
  // down.
  cell.collision.Add(Face(floor, kUp));
  cell.shell.Add(room.finish.floor, Face(floor, kUp).Move(-kUp * room.finish.pit));
  AddCeiling(room, gaps, cell);
  if (room.finish.beamSpacing > 0) AddBeams(room, cell);
  if (room.stairs) BuildStairs(room, *room.stairs, cell);

  for (const Side side : kSides) {
    std::vector<Bounds> holes;
    for (const Opening& opening : plan.openings) {
      if (opening.SideIn(roomIndex) != side) continue;
      holes.push_back(opening.hole);
      BuildOpening(opening, room, side, cell);
    }
    AddWall(room, room.WallOn(side), holes, cell);
  }
}

void BuildColumn(const Room& room, Vec2 at, Cell& cell) {
  const Bounds column = Bounds::Around({at.x, room.extent.Center().y, at.y},
                                       {kColumnWidth, room.Height(), kColumnWidth});
  // The pillar's faces go through AddWall, so it gets the same dado, mouldings and debris as the
  // room.
  for (const Side side : kSides) AddWall(room, Wall::Outside(column, side), {}, cell);
  cell.obstacles.push_back(column);
}

}  // namespace Quorvale::Bake
