/*
 * Bakes a small yard into a navigation mesh, then queries it directly and sends agents across it.
 * BuildYard lays out the obstacles whose coordinates the expected distances come from. Spawn adds
 * the mesh surface to the scene before the agent that walks on it, and Reaches runs the game until
 * that agent arrives.
 */
#include <gtest/gtest.h>

#include "bake/navigation/NavMeshBuilder.h"
#include "engine/base/Data.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

// A 12 m square yard with a block in its middle, a walled-off pen in one corner, and the west side
// of the block outside the "Patrol" area.
Asset<NavMesh> BuildYard() {
  ModelData model;
  model.collisionBoxes = {{{-6, -0.2, -6}, {6, 0, 6}},
                          {{-2, 0, -2}, {2, 1, 2}},
                          {{3.5, 0, 3.5}, {6, 3, 3.7}},
                          {{3.5, 0, 3.5}, {3.7, 3, 6}},
                          {{-6, 4, -6}, {6, 4.2, 6}}};
  // One seed stands in the yard and one in the pen, so both floors are kept though no way joins
  // them; the block's top and the roof have none. The volume covers x -6 to -2 and z -2 to 2.
  const Data recipe = Data::Parse(R"(
    areas: [Walkable, Patrol]
    seeds: [[0, 0, -4], [5, 0, 5]]
    volumes: [{center: [-4, 0, 0], size: [4, 1, 4], areas: [Walkable]}])",
                                  "yard");
  return std::make_shared<NavMesh>(Bake::BuildNavMesh(model, Bake::NavigationRecipe::Read(recipe)));
}

class NavigationTest : public testing::Test {
 protected:
  NavAgent& Spawn(const Vec3& position) {
    CreateObject("Yard").Add<NavMeshSurface>().mesh = yard;
    SceneObject& walker = CreateObject("Walker");
    walker.SetPosition(position);
    return walker.Add<NavAgent>();
  }

  bool Reaches(NavAgent& agent, const Vec3& goal) {
    // The distance is measured as well, so that an agent that counts as arrived but stopped short
    // of the goal fails.
    return agent.SetDestination(goal) && game.RunUntil([&] { return agent.Arrived(); }, 10) &&
           Distance(agent.Object().Position(), goal) < 0.1F;
  }

  Harness game;
  Asset<NavMesh> yard = BuildYard();
};

TEST_F(NavigationTest, OnlyFloorThatCanBeWalkedToIsSampled) {
  EXPECT_NEAR(yard->Sample({0, 0.5, -4}, 1).value().y, 0, 0.06);
  // The ground beside the block is more than 2 m away, out of the 1.5 m range, so a hit could come
  // from the top alone.
  EXPECT_FALSE(yard->Sample({0, 1, 0}, 1.5)) << "on top of the block";
  EXPECT_FALSE(yard->Sample({0, 4.2, -4}, 1.5)) << "on the roof";
  EXPECT_FALSE(yard->Sample({-4, 0, 0}, 1, yard->Area("Patrol")));
  EXPECT_THROW(yard->Area("Lawn"), ContentError);
}

TEST_F(NavigationTest, PathsKeepToTheirMaskAndStopShortOfWhatCannotBeReached) {
  const Vec3 south(-4, 0, -4);
  const Vec3 north(-4, 0, 4);
  EXPECT_NEAR(yard->FindPath(south, north).Length(), 8, 0.2);

  const NavPath detour = yard->FindPath(south, north, yard->Area("Patrol"));
  EXPECT_TRUE(detour.complete);
  // Round the east side, about 0.35 clear of the block, the way is roughly 6.56 + 4.7 + 6.56 =
  // 17.8.
  EXPECT_GT(detour.Length(), 17);

  const NavPath toPen = yard->FindPath(south, {5, 0, 5});
  EXPECT_FALSE(toPen.complete);
  EXPECT_LT(Distance(toPen.corners.back(), {5, 0, 5}), 3);
}

TEST_F(NavigationTest, AnAgentFindsItsWayBackFromOffTheMeshAndFromOutsideItsMask) {
  NavAgent& agent = Spawn({0, 1, 0});
  EXPECT_TRUE(Reaches(agent, {-4, 0, 0}));

  agent.KeepToArea("Patrol");
  // The agent stands in the strip outside Patrol when its mask changes, so this path begins on
  // ground the mask forbids.
  EXPECT_TRUE(Reaches(agent, {4, 0, 0}));

  agent.Object().SetPosition({-3, 0, 9});
  EXPECT_TRUE(Reaches(agent, {0, 0, -4}));
}

TEST_F(NavigationTest, AnAgentStopsAtItsDistanceAndCannotBePushedThroughAWall) {
  NavAgent& agent = Spawn({-5, 0, -4});
  agent.stoppingDistance = 2;
  agent.speed = 1;
  agent.SetDestination({2, 0, -4});
  game.RunFor(8);
  // The goal at x 2 less the stopping distance of 2. The 5 m take 5 s, so the run leaves time to
  // overshoot.
  EXPECT_NEAR(agent.Object().Position().x, 0, 0.15);

  agent.SetNextPosition({0, 0, 0});
  // The block's face is at z -2, and the agent is kept about 0.35 off it.
  EXPECT_NEAR(agent.NextPosition().z, -2.35, 0.15);
}

}  // namespace
}  // namespace Quorvale
