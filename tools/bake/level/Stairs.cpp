/*
 * Builds a staircase that turns back on itself: one flight climbs away from the entrance to a half
 * landing, and a second returns beside it to a landing above the entrance. Everything is placed in
 * the coordinates of the entrance wall, so `out` grows in the direction of the first climb and
 * shrinks along the second. Steps, paint and rails are drawn, while separate ramps, solid faces
 * and obstacles stop and carry whoever walks there.
 */
#include "bake/common/Shapes.h"
#include "bake/level/Architecture.h"

namespace Quorvale::Bake {
namespace {

// With a rise of 3 each flight climbs 1.5, in risers of 0.15.
constexpr int kRisers = 10;  // In each flight.
// The top landing has this depth, and so does the half landing at the far end.
constexpr float kLandingDepth = 1.9F;
constexpr float kSlab = 0.3F;
constexpr float kRailHeight = 0.95F;
constexpr float kDadoHeight = 1.2F;

const Covering kHandrail{"wall-panelling", {0.8F, 0.8F, 0.8F, 1}};
const Covering kDado{"wall-gloss", {0.36F, 0.5F, 0.44F, 1}};
const Covering kNosing{"ironwork", {0.75F, 0.66F, 0.36F, 1}};

// A straight flight, in the coordinates of the wall that the stairs are entered through.
struct Flight {
  Vec2 along;
  Vec2 out;  // Of the foot and of the head.
  // Of the foot and of the head, over the stairwell's floor.
  Vec2 height;

  // Where the steps' slope is, a share `t` of the way up.
  Vec3 Point(const Wall& wall, float side, float t) const {
    return wall.Point(side, Lerp(height[0], height[1], t), Lerp(out[0], out[1], t));
  }
};

// The steps are only drawn: what feet meet is a ramp through the middle of the risers.
void AddFlight(const Wall& wall, const Flight& flight, const Finish& finish, Cell& cell) {
  // A flight whose `out` grows climbs along `inward`, so its risers face the other way.
  const Vec3 downhill = wall.inward * (flight.out[0] < flight.out[1] ? -1.0F : 1.0F);
  const auto out = [&](float step) { return Lerp(flight.out[0], flight.out[1], step / kRisers); };
  const auto height = [&](float step) {
    return Lerp(flight.height[0], flight.height[1], step / kRisers);
  };
  // Treads are centred on whole steps, from half a step before to half a step after, which puts
  // the risers at the half steps. There the ramp is halfway up each riser.
  for (int i = 0; i <= kRisers; ++i) {
    const auto step = static_cast<float>(i);
    const Vec2 tread{out(step - 0.5F), out(step + 0.5F)};
    const Bounds block = wall.Block(flight.along, {0, height(step)}, tread);
    // The first flight starts at height 0, where the room's floor serves as the tread. Blocks
    // reach down to that floor, and the side drawn here closes the second flight towards the
    // first.
    if (height(step) > 0) {
      cell.shell.Add(finish.floor, Face(block, kUp));
      cell.shell.Add(finish.wall, Face(block, wall.direction));
    }
    // Step 0 continues the floor or landing at the foot, so it has no riser.
    if (i == 0) continue;
    const Vec2 riser{height(step - 1), height(step)};
    cell.shell.Add(finish.floor, Face(wall.Block(flight.along, riser, Vec2(tread[0])), downhill));
    cell.props.Add(kNosing, Bar(wall.Block(flight.along, riser[1] + Vec2(-0.02F, 0.004F),
                                           tread[0] + Vec2(-0.02F, 0.02F)),
                                0));
  }
  cell.collision.Add(
      Quad({flight.Point(wall, flight.along[0], 0), flight.Point(wall, flight.along[1], 0),
            flight.Point(wall, flight.along[1], 1), flight.Point(wall, flight.along[0], 1)},
           kUp));
}

// A band of paint on a wall, whose foot runs from one point to another.
void AddDado(const Vec3& from, const Vec3& to, const Vec3& normal, Cell& cell) {
  // Off the wall by 0.006 so as not to coincide with it. On a slope the treads dip half a riser
  // below the line, 0.075 with a rise of 3, and starting 0.1 lower covers that.
  const Vec3 low = normal * 0.006F - kUp * 0.1F;
  const Vec3 high = normal * 0.006F + kUp * kDadoHeight;
  cell.shell.Add(kDado, Quad({from + low, to + low, to + high, from + high}, normal));
}

// Paint and a handrail on the wall beside a flight and the half landing.
void DressSideWall(const Wall& wall, const Flight& flight, float side, const Vec3& normal,
                   const Vec3& landingEnd, Cell& cell) {
  const Vec3 foot = flight.Point(wall, side, 0);
  const Vec3 head = flight.Point(wall, side, 1);
  AddDado(foot, head, normal, cell);
  // The first flight meets the half landing with its head and the second with its foot. The nearer
  // end is at the landing's height, so this band is level.
  AddDado(Distance(foot, landingEnd) < Distance(head, landingEnd) ? foot : head, landingEnd, normal,
          cell);
  const Vec3 lift = kUp * kRailHeight;
  const Vec3 grip = lift + normal * 0.08F;
  // The rail leaves the wall at the foot, runs 0.08 clear of it and goes back in at the head.
  const std::array rail{foot + lift, foot + grip, head + grip, head + lift};
  cell.props.Add(kHandrail, Tube(RoundCorners(rail, 0.05F), 0.024F, 6));
}

void AddBalustrade(const Vec3& from, const Vec3& to, Cell& cell) {
  const Vec3 lift = kUp * kRailHeight;
  cell.props.Add(kHandrail, Rod(from + lift, to + lift, 0.028F));
  // Rounded down, so the gaps are 0.17 or a little more: a length of 3 has 17 bays of 0.176. The
  // ends must be at least 0.17 apart, since `bays` is a divisor below.
  const int bays = static_cast<int>(Distance(from, to) / 0.17F);
  for (int i = 0; i <= bays; ++i) {
    const Vec3 foot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(bays));
    // The first and the last are thicker posts.
    const float radius = i % bays == 0 ? 0.025F : 0.01F;
    cell.props.Add(kDarkIron, Rod(foot - kUp * 0.1F, foot + lift, radius, 4));
  }
}

}  // namespace

void BuildStairs(const Room& room, const Stairs& stairs, Cell& cell) {
  // The wall behind someone who starts to climb; its `inward` is the way of the first flight.
  const Wall wall = room.WallOn(Opposite(stairs.towards));
  const Finish& finish = room.finish;
  const float depth = glm::dot(room.Inside().Size(), glm::abs(wall.inward));
  // Where the half landing begins. A depth of 7 leaves 1.9 to 5.1 for the flights, or 0.32 for
  // each step.
  const float turn = depth - kLandingDepth;
  const float middle = (wall.span[0] + wall.span[1]) / 2;
  const float half = stairs.rise / 2;

  // The flights share the width between them. The second has the ends of `out` swapped and starts
  // at the height where the first stops.
  const Flight first{{middle, wall.span[1]}, {kLandingDepth, turn}, {0, half}};
  const Flight second{{wall.span[0], middle}, {turn, kLandingDepth}, {half, stairs.rise}};
  AddFlight(wall, first, finish, cell);
  AddFlight(wall, second, finish, cell);
  cell.AddSolid(finish.floor, Face(wall.Block(wall.span, {0, half}, {turn, depth}), kUp));

  const Bounds top = wall.Block(wall.span, {stairs.rise - kSlab, stairs.rise}, {0, kLandingDepth});
  cell.AddSolid(finish.floor, Face(top, kUp));
  cell.AddSolid(finish.ceiling, Face(top, -kUp));
  // The edge of the top landing, seen from the first flight. It is drawn over that half only,
  // since the second flight arrives at the other.
  cell.shell.Add(
      finish.wall,
      Face(wall.Block(first.along, wall.HeightRange(top), {0, kLandingDepth}), wall.inward));
  // Closes the space under the second flight from the entrance side, up to the underside of the
  // landing.
  cell.AddSolid(
      finish.wall,
      Face(wall.Block(second.along, {0, stairs.rise - kSlab}, Vec2(kLandingDepth)), -wall.inward));

  const Vec3 firstCorner = wall.Point(wall.span[1], half, depth);
  const Vec3 secondCorner = wall.Point(wall.span[0], half, depth);
  // The normals point from either side wall into the stairwell.
  DressSideWall(wall, first, wall.span[1], -wall.direction, firstCorner, cell);
  DressSideWall(wall, second, wall.span[0], wall.direction, secondCorner, cell);

  // Just within the second flight's open edge.
  const float rail = middle - 0.04F;
  const Vec3 head = second.Point(wall, rail, 1);
  AddBalustrade(second.Point(wall, rail, 0), head, cell);
  // From the head of the second flight across to the side wall, along the drop to the first
  // flight.
  AddBalustrade(head - wall.inward * 0.04F,
                wall.Point(wall.span[1], stairs.rise, kLandingDepth - 0.04F), cell);
  const float guard = stairs.rise + kRailHeight;
  // Keeps people from stepping off between the flights; the next one does so at the landing's
  // edge.
  cell.AddObstacle(wall.Block({middle - 0.08F, middle}, {0, guard}, first.out));
  cell.AddObstacle(wall.Block(first.along, {stairs.rise, guard}, kLandingDepth + Vec2(-0.08F, 0)));
  // The flights and the half landing take up the floor from here to the far wall.
  cell.obstacles.push_back(wall.Block(wall.span, {0, half}, {kLandingDepth, depth}));
}

}  // namespace Quorvale::Bake
