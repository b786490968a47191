/*
 * Checks casts and overlaps, trigger reports and the motion of a rigid body in small scenes loaded
 * from YAML. Queries are asked directly and must reflect the scene as it stands, while triggers
 * and bodies need the harness to run time forward before their results are read.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

// Writes enters and exits into one text in the order they come, so that a missing, repeated or
// misplaced report fails a single comparison.
struct TriggerLog : Component {
  void OnTriggerEnter(Collider& other) override { text += "+" + other.Object().name; }
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(Collider& other) override { text += "-" + other.Object().name; }

  std::string text;
  int stays = 0;
};

TEST(PhysicsTest, CastsMeetTheNearestColliderThatPassesTheFilter) {
  Harness game;
  game.LoadYaml(R"(
    - {name: Self, layer: Player, CharacterController: {}}
    - {name: Volume, position: [0, 0, 2], BoxCollider: {isTrigger: true}}
    - {name: Ball, layer: Item, position: [0, 0, 4], scale: 2, SphereCollider: {}}
    - {name: Wall, layer: Wall, position: [0, 0, 8], BoxCollider: {size: [9, 9, 1]}}
  )");
  Physics& physics = Service<Physics>();
  // Distances are to the near faces: the ball's radius is 1 at scale 2, so 4 - 1 = 3; the volume
  // gives 2 - 0.5 and the wall 8 - 0.5. The casts start inside Self, which must never be the hit.
  const struct {
    QueryFilter filter;
    const char* name;
    float distance;
  } cases[] = {
      {{}, "Ball", 3}, {{.triggers = true}, "Volume", 1.5F}, {{Layer::Wall}, "Wall", 7.5F}};
  for (const auto& [filter, name, distance] : cases) {
    // The direction is three long on purpose: its length must not alter the hit.
    const auto ray = physics.Raycast({}, kForward * 3.0F, 20, filter);
    const auto sphere = physics.SphereCast({}, 0.25F, kForward, 20, filter);
    ASSERT_TRUE(ray && sphere) << name;
    EXPECT_EQ(ray->collider->Object().name, name);
    EXPECT_NEAR(ray->point.z, distance, 0.01F);
    EXPECT_NEAR(ray->normal.z, -1, 0.01F);
    EXPECT_EQ(sphere->collider, ray->collider);
    // The distance is how far the sphere's centre travels, so it is shorter than the ray's by the
    // radius.
    EXPECT_NEAR(sphere->distance, distance - 0.25F, 0.01F);
  }
  EXPECT_FALSE(physics.Raycast({}, kForward, 2.9F));
  EXPECT_EQ(physics.OverlapSphere({0, 0, 1.5F}, 2).size(), 2U);

  // No step is needed for a query to see a change.
  game.Find("Ball").SetPosition({5, 0, 0});
  game.Get<Collider>("Wall").SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({}, kForward, 20));
  // The ball's radius of 1 and the query's 0.5 touch at 1.5, so 1.4 overlaps and 1.6 does not.
  EXPECT_TRUE(physics.CheckSphere({5, 1.4F, 0}, 0.5F));
  EXPECT_FALSE(physics.CheckSphere({5, 1.6F, 0}, 0.5F));
}

TEST(PhysicsTest, TriggersReportWhatMovesAndIgnoreScenery) {
  Harness game;
  game.LoadYaml(R"(
    - {name: Volume, BoxCollider: {isTrigger: true, size: 2}}
    - {name: Scenery, BoxCollider: {}}
    - {name: Walker, position: [0, 0, -1.6], CharacterController: {}}
  )");
  const auto& volume = game.Find("Volume").Add<TriggerLog>();
  SceneObject& walker = game.Find("Walker");
  const auto& visitor = walker.Add<TriggerLog>();
  // The volume ends at z -1 and 1. The walker stands clear at 1.6 from the centre and reaches in
  // at 1.4, and the jump from -1.4 to 1.4 stays inside, so it must make one visit, not two.
  for (const float z : {-1.6F, -1.4F, 1.4F, 1.6F}) {
    walker.SetPosition({0, 0, z});
    game.RunFor(0.1F);
  }
  EXPECT_EQ(volume.text, "+Walker-Walker");
  EXPECT_EQ(visitor.text, "+Volume-Volume");
  EXPECT_NEAR(volume.stays, 9, 1);

  walker.SetPosition({});
  game.RunFor(0.1F);
  walker.Destroy();
  game.RunFor(0.1F);
  // Destroying the walker inside the volume reports no exit. Only the volume's log is read, since
  // the walker's went with it.
  EXPECT_EQ(volume.text, "+Walker-Walker+Walker");
}

TEST(PhysicsTest, ABodyFallsOnceReleasedAndCanBePushed) {
  Harness game;
  game.LoadYaml(R"(
    - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
    - name: Crate
      position: [0, 2, 0]
      BoxCollider: {size: 0.5, center: [0, 0.25, 0]}
      Rigidbody: {isKinematic: true, mass: 2}
  )");
  auto& crate = game.Get<Rigidbody>("Crate");
  // A kinematic body must drop this impulse, not save it up: at mass 2 it would be 4.5 m/s
  // sideways once released, and the crate could not land at the origin below.
  crate.AddImpulse({9, 0, 0});
  game.RunFor(0.5F);
  EXPECT_EQ(crate.Object().Position(), Vec3(0, 2, 0));

  crate.isKinematic = false;
  game.RunFor(5);
  // The box is raised by half its size, so the crate's origin is at its bottom and comes to rest
  // at the floor's top, y 0.
  EXPECT_LT(Distance(crate.Object().Position(), {}), 0.03F);

  crate.AddImpulse({6, 0, 0});
  // 6 / 2 = 3 m/s, readable before any step has run.
  EXPECT_NEAR(crate.Velocity().x, 3, 0.01F);
  game.RunFor(1);
  EXPECT_GT(crate.Object().Position().x, 0.5F);
}

}  // namespace
}  // namespace Quorvale
