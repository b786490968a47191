/*
 * Builds outdoor scenery: the ground and its backdrop, the wings of buildings and bare trees. A
 * wing is a box whose sides become facades with windows, stone trim and roof slopes, and a tree is
 * grown by recursion into one shape. Whatever varies is drawn from dice seeded by position, so the
 * same content bakes to the same result, and moving a thing may change its look.
 */
#include "bake/level/Outdoors.h"

#include "bake/common/Noise.h"
#include "bake/common/Shapes.h"
#include "bake/level/Architecture.h"

namespace Quorvale::Bake {
namespace {

constexpr float kStorey = 3.6F;
constexpr float kPlinth = 0.6F;
constexpr float kBayWidth = 2.6F;
constexpr Vec2 kWindowSize{1.2F, 1.8F};
constexpr float kSill = 1;
constexpr float kBoardedShare = 0.2F;

const Covering kStone{"concrete", {0.85F, 0.83F, 0.78F, 1}};
const Covering kSlates{"wall-brick", {0.34F, 0.32F, 0.34F, 1}};
const Covering kPlanks{"wall-panelling", {1, 1, 1, 1}};

void AddStone(const Wall& wall, Vec2 along, Vec2 height, float depth, Cell& cell) {
  const Bounds block = wall.Block(along, height, {0, depth});
  // The back is left out because it lies against the wall.
  for (const Vec3& normal : {wall.inward, kUp, -kUp, wall.direction, -wall.direction}) {
    cell.shell.Add(kStone, Face(block, normal));
  }
}

void AddOuterWindow(const Wall& wall, const Bounds& hole, bool lit, const Finish& finish,
                    Cell& cell) {
  const Vec2 along = wall.AlongRange(hole);
  const Vec2 height = wall.HeightRange(hole);
  BuildWindow(wall, hole, lit ? "window-lit" : "window-dark", finish, cell);
  AddStone(wall, along + Vec2(-0.15F, 0.15F), height[1] + Vec2(0, 0.22F), 0.08F, cell);

  const Vec3 middle = wall.Point((along[0] + along[1]) / 2, (height[0] + height[1]) / 2, 0.03F);
  // Seeded by the window's own position, so its boards do not depend on how many windows were
  // built before it.
  Dice dice(static_cast<int>(glm::dot(middle, Vec3(131, 57, 17))));
  if (lit) {
    cell.lamps.push_back({.position = middle + wall.inward * 0.4F,
                          .color = {1, 0.72F, 0.36F, 1},
                          .intensity = 1.5F,
                          .glow = 1.6F,
                          .circuit = "Upstairs"});
  } else if (dice.Roll() < kBoardedShare) {
    for (const float y : {-0.55F, 0.0F, 0.5F}) {
      // Turned before it is moved, so that each plank tilts about its own middle.
      cell.props.Add(kPlanks, Box({1.6F, 0.26F, 0.04F}, {.step = 2, .grain = true})
                                  .Turn({0, wall.yaw, dice.Roll(-14, 14)})
                                  .Move(middle + kUp * y));
    }
  }
}

void AddFacade(const Wall& wall, int storeys, const Vec3& lit, const Finish& finish, Cell& cell) {
  const float width = wall.span[1] - wall.span[0];
  const float eaves = kPlinth + kStorey * static_cast<float>(storeys);
  // Rounding down keeps bays at least kBayWidth wide: a wall of 10 gets 3 bays of 3.33. A wall
  // narrower than one bay still gets one.
  const int bays = std::max(1, static_cast<int>(width / kBayWidth));
  const auto bayEdge = [&](float bay) {
    return wall.span[0] + width * bay / static_cast<float>(bays);
  };

  std::vector<Bounds> holes;
  for (int storey = 0; storey < storeys; ++storey) {
    const float floor = kPlinth + kStorey * static_cast<float>(storey);
    for (int bay = 0; bay < bays; ++bay) {
      const float along = bayEdge(static_cast<float>(bay) + 0.5F);
      holes.push_back(wall.Block(along + Vec2(-0.5F, 0.5F) * kWindowSize.x,
                                 floor + kSill + Vec2(0, kWindowSize.y)));
      // A window is lit when its centre is within 1.3 of the given point. Neighbouring windows are
      // at least 2.6 apart, so a facade has one lit window at most, and a point at infinity lights
      // none.
      AddOuterWindow(wall, holes.back(), Distance(holes.back().Center(), lit) < kBayWidth / 2,
                     finish, cell);
    }
    // The ground storey gets a plinth from 0 to 0.6, and each higher one a band 0.25 deep that
    // ends at its floor. The second storey's floor is at 0.6 + 3.6 = 4.2.
    AddStone(wall, wall.span + Vec2(-0.14F, 0.14F), {storey == 0 ? 0 : floor - 0.25F, floor}, 0.14F,
             cell);
  }
  // Comes after the loops because the wall is cut by all the holes they collected.
  cell.shell.Add(finish.wall, Face(wall.Block(wall.span, {0, eaves}), wall.inward, holes));
  AddStone(wall, wall.span + Vec2(-0.3F, 0.3F), {eaves - 0.35F, eaves}, 0.3F, cell);
  // Both strips are 0.5 wide and pass the end of the wall by 0.09, as far as they stand out from
  // it.
  for (const float corner : {wall.span[0] - 0.09F, wall.span[1] - 0.41F}) {
    AddStone(wall, {corner, corner + 0.5F}, {0, eaves}, 0.09F, cell);
  }
  // Rods stand on the edges between bays, clear of the windows: at edges 2, 5, 8 and so on, and
  // not at all with one or two bays.
  for (int bay = 2; bay < bays; bay += 3) {
    const float along = bayEdge(static_cast<float>(bay));
    cell.props.Add(kDarkIron,
                   Rod(wall.Point(along, 0, 0.22F), wall.Point(along, eaves, 0.22F), 0.06F));
  }
}

// One slope of a hipped roof, whose ridge lies `run` behind the wall.
void AddRoofSlope(const Wall& wall, float eaves, float run, Cell& cell) {
  constexpr float kOverhang = 0.5F;
  constexpr float kPitch = 0.7F;
  // The roof rises 0.7 for each unit inwards, counted from the overhanging edge: a run of 3 puts
  // the ridge 3.5 * 0.7 = 2.45 above the eaves. The ridge is shorter than the wall by the run at
  // each end, so on the short side of a wing its two points meet and the slope is a triangle.
  const float ridge = eaves + (run + kOverhang) * kPitch;
  cell.shell.Add(kSlates, Quad({wall.Point(wall.span[0] - kOverhang, eaves, kOverhang),
                                wall.Point(wall.span[1] + kOverhang, eaves, kOverhang),
                                wall.Point(wall.span[1] - run, ridge, -run),
                                wall.Point(wall.span[0] + run, ridge, -run)},
                               Normalized(wall.inward * kPitch + kUp)));
}

// A spike of three triangles.
Shape Twig(const Vec3& from, const Vec3& to, float radius) {
  Shape twig;
  const Quat frame = LookRotation(to - from);
  for (const float angle : {0.0F, 120.0F, 240.0F}) {
    const Vec3 outward = frame * Euler(0, 0, angle) * kUp;
    twig.AddVertex(from + outward * radius, outward, {from.x, from.y});
  }
  // The tip goes half a length past the end, so the spike outreaches the point where its shoots
  // start. It is vertex 3, after the ring of 0 to 2 that the triangles join to it.
  const uint32_t tip = twig.AddVertex(to + (to - from) * 0.5F, Normalized(to - from), {to.x, to.y});
  for (uint32_t i = 0; i < 3; ++i) twig.AddTriangle(i, (i + 1) % 3, tip);
  return twig;
}

// Adds one limb and then its shoots, with forks counting the generations still to come. All limbs
// draw from the same dice, so one roll more or less changes everything grown after it.
void Grow(const Vec3& from, const Vec3& heading, float length, float radius, int forks, Dice& dice,
          Shape& wood) {
  const Vec3 to = from + heading * length;
  const Vec3 knee = (from + to) / 2.0F + dice.Within(Vec3(length * 0.09F));
  wood.Add(forks > 1 ? Tube(std::array{from, knee, to}, radius, forks > 3 ? 6 : 3)
                     : Twig(from, to, radius));
  if (forks == 0) return;
  const int shoots = dice.Roll() < 0.3F ? 3 : 2;
  for (int i = 0; i < shoots; ++i) {
    const Vec3 turned = Normalized(heading + dice.Within({0.85F, 0.45F, 0.85F}) + kUp * 0.12F);
    // A third shoot springs from the knee, but only where the limb is a bent tube; a twig runs
    // straight past the knee, so there it starts at the end like the others.
    Grow(i == 2 && forks > 1 ? knee : to, turned, length * dice.Roll(0.6F, 0.85F), radius * 0.62F,
         forks - 1, dice, wood);
  }
}

}  // namespace

void BuildGrounds(const Room& room, Cell& cell) {
  for (const Side side : kSides) {
    const Wall horizon = room.WallOn(side);
    cell.props.Add(room.finish.ceiling,
                   Face(horizon.Block(horizon.span, {0, room.Height()}), horizon.inward));
  }
  cell.props.Add(room.finish.ceiling, Face(room.Inside(), kUp));
  Bounds ground = room.extent;
  // Flattened to the floor, as the upward face of the full box would lie at its top.
  ground.max.y = ground.min.y;
  cell.AddSolid(room.finish.floor, Face(ground, kUp));
}

void BuildWing(const Data& wing, const Room& grounds, Cell& cell) {
  wing.AllowOnly({"x", "z", "storeys", "lit"});
  const auto x = wing["x"].As<Vec2>();
  const auto z = wing["z"].As<Vec2>();
  const int storeys = wing["storeys"].As<int>();
  const float eaves = kPlinth + kStorey * static_cast<float>(storeys);
  const float ground = grounds.extent.min.y;
  const Bounds block{{x[0], ground, z[0]}, {x[1], ground + eaves, z[1]}};
  for (const Side side : kSides) {
    const Wall wall = Wall::Outside(block, side);
    // Outdoor sets are seen from the west.
    if (side != Side::East)
      AddFacade(wall, storeys, wing.Get("lit", Vec3(kInfinity)), grounds.finish, cell);
    // Half the shorter side is the run for all four slopes, so that they meet at one ridge. The
    // side without a facade still needs its slope to close the roof.
    AddRoofSlope(wall, eaves, std::min(block.Size().x, block.Size().z) / 2, cell);
  }
  cell.AddObstacle(block);
}

void BuildTree(const Vec3& foot, float height, Cell& cell) {
  // With 3 forks a tree has 15 to 40 limbs, with 5 it has 63 to 364, so small trees stay much
  // cheaper.
  const int forks = height < 5 ? 3 : 5;
  Dice dice(static_cast<int>(foot.x * 31 + foot.z * 7));
  Shape wood;
  // The height only sets the scale: a tree of 10 starts with a trunk 3 long and 0.26 in radius,
  // and where it ends depends on the dice.
  Grow(foot, Normalized(kUp + dice.Within(Vec3(0.12F))), height * 0.3F, height * 0.026F, forks,
       dice, wood);
  cell.props.Add({"concrete", {0.36F, 0.32F, 0.28F, 1}}, wood);
}

}  // namespace Quorvale::Bake
