/*
 * Checks the baked hospital and corridor by walking them, and the plan reader by feeding it broken
 * text. WalkEverywhere floods the collision mesh with physics queries and needs no player, while
 * HeadFor steers a Pilot frame by frame for the stairs tests. Both depend on a Harness that has
 * loaded its scene first, since that scene supplies the floors and walls they meet. The last test
 * loads no scene: it parses a small plan in memory and compares the start of the error with the
 * line that caused it.
 */
#include <deque>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bake/level/Furnisher.h"
#include "engine/base/Files.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/Pilot.h"

namespace Quorvale::Bake {
namespace {

std::string Text(const Vec3& v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

// Every place on a grid that a body as wide as the player's can walk to from the given ones.
std::vector<Vec3> WalkEverywhere(std::deque<Vec3> open) {
  constexpr float kStride = 0.4F;
  constexpr float kRadius = 0.3F;
  // The sphere tested below is centred 0.65 above the ground with a radius of 0.3, so its lowest
  // point is 0.35 up: a step lower than that does not block the way, anything higher does.
  constexpr Vec3 kKnees{0, 0.65F, 0};
  Physics& physics = Service<Physics>();
  std::set<std::tuple<long, long, long>> seen;
  std::vector<Vec3> reached;
  for (; !open.empty(); open.pop_front()) {
    const Vec3 here = reached.emplace_back(open.front());
    // A ceiling has to be within 7 m. Out of doors no walls would bound the search, so it ends at
    // the first such place instead of going on through the queue.
    if (!physics.Raycast(here + kKnees, kUp, 7)) {
      ADD_FAILURE() << "out of doors at " << Text(here);
      break;
    }
    for (const Side side : kSides) {
      const Vec3 next = here + Heading(side) * kStride;
      // Sideways the key counts strides, upwards whole metres, so that a floor and the one above
      // it are different places.
      const std::tuple key{std::lround(next.x / kStride), std::lround(next.y),
                           std::lround(next.z / kStride)};
      // A blocked place is not put into seen, so it can be tried again from a neighbour that
      // stands at another height.
      if (seen.contains(key) || physics.CheckSphere(next + kKnees, kRadius)) continue;
      seen.insert(key);
      // From the knees the ray reaches 0.85 below the current floor. The point it hits becomes the
      // next place, which is how the search follows stairs up and down. The key is stored by now,
      // so a gap is reported once for it.
      const auto floor = physics.Raycast(next + kKnees, -kUp, 1.5F);
      EXPECT_TRUE(floor) << "a fall at " << Text(next);
      if (floor) open.push_back(floor->point);
    }
  }
  return reached;
}

TEST(Hospital, EveryMarkCanBeWalkedUpToAndNobodyCanFallOut) {
  Harness harness;
  harness.LoadYaml(R"(
- include: levels/hospital-marks
- {name: Hospital, MeshCollider: {model: levels/hospital-collision}}
)");
  const std::vector<Vec3> reached = WalkEverywhere(
      {harness.Find("Wake-up spot").Position(), harness.Find("Lift landing -1 spot").Position()});

  const Plan plan = Plan::Load("hospital");
  // Keeps the loop below from passing because the scene holds few marks or none.
  ASSERT_GT(harness.Find("Marks").Children().size(), plan.rooms.size());
  for (const auto& mark : harness.Find("Marks").Children()) {
    const Vec3 target = mark->Position() + kUp * 0.02F;
    // The distance below ignores height, so this is what rejects a place on another storey or
    // behind a wall. The place is tested 1 m above its floor, the mark at its own position, as the
    // 0.02 is taken off again.
    const auto sharesRoom = [&](const Vec3& place) {
      return std::ranges::any_of(plan.rooms, [&](const Room& room) {
        return room.extent.Contains(place + kUp) && room.extent.Contains(target - kUp * 0.02F);
      });
    };
    const auto isBeside = [&](const Vec3& place) {
      return glm::length(Flattened(place - target)) < 1.2F && sharesRoom(place);
    };
    EXPECT_TRUE(std::ranges::any_of(reached, isBeside)) << mark->name << " at " << Text(target);
  }
}

// Keeps walking towards a spot, round nothing, as one who holds a single key would.
void HeadFor(Pilot& pilot, float x, float z, float seconds) {
  // Time ends the walk, not arrival, so callers allow enough seconds for the distance. The
  // direction is worked out afresh in each frame, which brings a body that slid along a wall back
  // on course.
  for (; seconds > 0; seconds -= pilot.game.Settings().frameTime) {
    pilot.Move(Flattened(Vec3(x, 0, z) - Pilot::Position()));
    pilot.Frame();
  }
}

// A new player walks straight in through the arch, up the first flight, and then finds the
// second one from the half landing, where it turns back beside the first.
TEST(Hospital, EachStairsClimbsStraightOnFromItsArch) {
  const Plan plan = Plan::Load("hospital");
  int climbed = 0;
  for (std::size_t index = 0; index < plan.rooms.size(); ++index) {
    const Room& room = plan.rooms[index];
    if (!room.stairs) continue;
    const Wall wall = room.WallOn(Opposite(room.stairs->towards));
    // Picks the room's size along the way in: an inward of (0, 0, -1) and a size of (4, 3, 6) give
    // 6.
    const float depth = glm::dot(room.Inside().Size(), glm::abs(wall.inward));
    const float middle = (wall.span[0] + wall.span[1]) / 2;
    for (const Opening& opening : plan.openings) {
      // Passes over openings that begin a metre or more above the room's floor, and those in its
      // other walls.
      const bool below = opening.hole.min.y < room.extent.min.y + 1;
      if (!below || opening.SideIn(static_cast<int>(index)) != Opposite(room.stairs->towards)) {
        continue;
      }
      const Vec3 arch = Vec3(opening.hole.Center().x, room.extent.min.y, opening.hole.Center().z);
      const Vec3 start = arch - wall.inward * 2.5F;
      Harness harness;
      harness.LoadYaml(fmt::format(R"(
- include: core
- include: play/sound
- {{name: Hospital, MeshCollider: {{model: levels/hospital-collision}}}}
- {{name: Start spot, position: [{}, {}, {}], rotation: [0, {}, 0]}}
- include: torch-walk
)",
                                   start.x, start.y, start.z, wall.yaw));
      Pilot pilot(harness);
      const Vec3 landing = arch + wall.inward * (depth - 0.6F);
      HeadFor(pilot, landing.x, landing.z, 7);
      EXPECT_NEAR(Pilot::Position().y, room.stairs->rise / 2, 0.1F)
          << room.name << ": stopped at " << Text(Pilot::Position()) << " below the first flight";
      // A quarter of the way along the wall, in the middle of the half that holds the second
      // flight: a span of 0 to 4 has its middle at 2 and this point at 1.
      const Vec3 foot = wall.Point((wall.span[0] + middle) / 2, 0, depth - 1.4F);
      const Vec3 top = wall.Point((wall.span[0] + middle) / 2, 0, 1);
      HeadFor(pilot, foot.x, foot.z, 2);
      HeadFor(pilot, top.x, top.z, 4);
      EXPECT_NEAR(Pilot::Position().y, room.stairs->rise, 0.1F)
          << room.name << ": stopped at " << Text(Pilot::Position()) << " below the second flight";
      ++climbed;
    }
  }
  // Without the count the test would pass if no arch matched and nothing was climbed.
  EXPECT_EQ(climbed, 2);
}

TEST(Corridor, ThePlayerClimbsBothFlightsAndIsStoppedByTheRail) {
  Harness harness;
  harness.Load("Corridor");
  Pilot pilot(harness);
  const auto headFor = [&](float x, float z, float seconds) { HeadFor(pilot, x, z, seconds); };
  // The way leads up the first flight at x 1.5 to the half landing at 1.8, across to x -0.5, and
  // back along the second flight to 3.6.
  headFor(0, 17, 7);
  headFor(1.5F, 17.3F, 1);
  headFor(1.5F, 22, 3);
  EXPECT_NEAR(Pilot::Position().y, 1.8F, 0.1F);
  headFor(-0.5F, 22, 1.5F);
  headFor(-0.5F, 17, 3);
  headFor(1.5F, 17, 1.5F);
  // Heads from the upper floor out over the first flight. Without the rail the player would go on
  // towards z 22 and drop.
  headFor(1.5F, 22, 2);
  EXPECT_NEAR(Pilot::Position().y, 3.6F, 0.1F);
  EXPECT_LT(Pilot::Position().z, 18);
}

TEST(Level, SaysWhereAPlanOrAFurnishingIsWrong) {
  struct Case {
    std::string room;
    std::string opening;
    std::string furnishing;
    std::string complaint;
  };
  const std::string nextDoor = "x: [4, 8], z: [0, 4]";
  const std::vector<Case> cases{
      {"x: [3, 8], z: [0, 4]", "", "", "plan:5: this room overlaps A"},
      {nextDoor, "{kind: door, at: [8, 2]}", "", "plan:6: this opening is not in a wall"},
      {nextDoor, "{kind: door, at: [4, 2], into: C}", "", "plan:6: this opening is not in a wall"},
      {nextDoor, "", "{mark: M, at: [5, 2]}", "room:1: this lies outside A"},
      {nextDoor, "", "{model: unicorn, at: [2, 2]}", "room:1: there is no model 'unicorn'"},
      {nextDoor, "", "{model: table, at: [2, 2], carries: [{mark: M, at: [1, 1]}]}",
       "room:1: there is nothing under this"},
  };
  const Data style = Data::Load(ContentPath("levels/style.yaml"));
  for (const Case& each : cases) {
    std::string complaint;
    try {
      const std::string text = fmt::format(R"(
floors:
  - rooms:
      - {{name: A, finish: hall, x: [0, 4], z: [0, 4]}}
      - {{name: B, finish: hall, {}}}
    openings: [{}]
    height: 0)",
                                           each.room, each.opening);
      const Plan plan = Plan::Read("test", Data::Parse(text, "plan"), style);
      Cell cell;
      Furnisher(plan, plan.rooms[0], cell).Add(Data::Parse(each.furnishing, "room"));
    } catch (const ContentError& error) {
      complaint = error.what();
    }
    // If nothing is thrown the complaint stays empty, so a fault that goes unnoticed fails here
    // too.
    EXPECT_TRUE(complaint.starts_with(each.complaint)) << each.complaint << " / " << complaint;
  }
}

}  // namespace
}  // namespace Quorvale::Bake
