/*
 * Checks which rooms, and which things in them, can be seen from an eye through a chain of
 * doorways. Rooms() builds the level and Look() runs the search for one eye and direction; the
 * tests then read Cells() or ask Sees(). Doors are given before Look(), since they decide which
 * doorways the search may pass.
 */
#include <gtest/gtest.h>

#include "engine/render/CellVisibility.h"

namespace Quorvale {
namespace {

// Three rooms in a row along +Z. The first doorway is on the left, the second on the right.
LevelData Rooms() {
  LevelData level;
  for (const float z : {0.0F, 4.0F, 8.0F})
    level.cells.push_back({.bounds = {{-3, 0, z}, {3, 3, z + 4}}});
  const auto doorway = [](int cell, float x, float z) {
    // One wide and two high, standing in the plane where the two cells meet.
    return LevelPortal{{cell, cell + 1}, {{{x, 0, z}, {x + 1, 0, z}, {x + 1, 2, z}, {x, 2, z}}}};
  };
  level.portals = {doorway(0, -1, 4), doorway(1, 1.5F, 8)};
  return level;
}

void Look(CellVisibility& visibility, const LevelData& level, const Vec3& eye, float yaw) {
  visibility.Find(&level, eye, PerspectiveView(eye, Euler(0, yaw, 0), 60, 1.8F, 0.05F, 100));
}

TEST(CellVisibility, FollowsTheViewThroughOpenDoorways) {
  const Bounds shut{{-1, 0, 3.97F}, {0, 2, 4.03F}};
  const Bounds leftHalf{{-1, 0, 3.97F}, {-0.5F, 2, 4.03F}};
  const Bounds rightHalf{{-0.5F, 0, 3.97F}, {0, 2, 4.03F}};
  // Leaves a gap of 0.05 at the right, which is enough to count as open.
  const Bounds ajar{{-1, 0, 3.97F}, {-0.05F, 2, 4.3F}};
  // Cells are expected in the order found, the eye's own first. In line, the eye at x -2.3 sees x
  // 0.73 to 3.07 at z 8 through the first doorway, which covers the second at 1.5 to 2.5. From x 0
  // it sees only -2.33 to 0 there.
  const struct {
    const char* what;
    Vec3 eye;
    float yaw;
    std::vector<Bounds> doors;
    std::vector<int> cells;
  } cases[] = {
      {"doorways out of line", {0, 1, 1}, 0, {}, {0, 1}},
      {"doorways in line", {-2.3F, 1, 1}, 30, {}, {0, 1, 2}},
      {"back to the doorway", {0, 1, 1}, 180, {}, {0}},
      {"doorway partly behind the eye", {-0.4F, 1, 3.6F}, 80, {}, {0, 1}},
      {"on the threshold, looking back", {-0.5F, 1, 4.02F}, 180, {}, {1, 0}},
      {"door shut", {0, 1, 1}, 0, {shut}, {0}},
      {"door ajar", {0, 1, 1}, 0, {ajar}, {0, 1}},
      {"one of two leaves shut", {0, 1, 1}, 0, {leftHalf}, {0, 1}},
      {"both leaves shut", {0, 1, 1}, 0, {leftHalf, rightHalf}, {0}},
      {"outside the level", {0, 1, -9}, 0, {shut}, {0, 1, 2}},
  };
  const LevelData level = Rooms();
  CellVisibility visibility;
  for (const auto& each : cases) {
    // Set for each case, even with no doors, so that those of the case before do not linger.
    visibility.SetDoors(level, each.doors);
    Look(visibility, level, each.eye, each.yaw);
    std::vector<int> cells;
    for (const CellVisibility::Seen& seen : visibility.Cells()) cells.push_back(seen.cell);
    EXPECT_EQ(cells, each.cells) << each.what;
  }
}

TEST(CellVisibility, HidesThingsBehindWalls) {
  const LevelData level = Rooms();
  CellVisibility visibility;
  Look(visibility, level, {-0.5F, 1, 1}, 0);
  // Through the doorway the eye sees x -1.5 to 0.5 at z 7. The thing at x 2 is therefore hidden
  // although its room is visible, and the one at z 10 is in a room that cannot be seen at all.
  const auto sees = [&](const Vec3& at) { return visibility.Sees(Bounds::Around(at, Vec3(0.3F))); };
  EXPECT_TRUE(sees({-0.5F, 1, 7}));
  EXPECT_FALSE(sees({2, 1, 7}));
  EXPECT_FALSE(sees({-0.5F, 1, 10}));
  // The last room ends at z 12. What lies in no cell cannot be ruled out by cells, so it counts as
  // seen.
  EXPECT_TRUE(sees({-0.5F, 1, 20})) << "in no cell";
}

}  // namespace
}  // namespace Quorvale
