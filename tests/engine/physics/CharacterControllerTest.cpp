/*
 * Drives a character controller over stairs, slopes, walls, corners, a door and a lift, and checks
 * where it ends up. Each test builds its obstacles with Build() or Slab(), then calls Walk(),
 * which moves the controller frame by frame and returns its position. Walk() also counts frames
 * off the ground in framesInTheAir_, which adds up over the whole test. Expected positions follow
 * from the geometry and kRadius, with kClose as the usual tolerance.
 */
#include <gtest/gtest.h>

#include "engine/assets/ModelData.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

constexpr float kRadius = 0.3F;
constexpr float kClose = 0.03F;

class CharacterControllerTest : public testing::Test {
 protected:
  CharacterControllerTest() {
    Build({{{-20, -1, -20}, {20, 0, 20}}});
    game_.Step();
  }

  // A mesh, as the level is, with seams between its triangles.
  static void Build(std::vector<Bounds> boxes) {
    // Each call adds another level object, so the floor from the constructor stays under whatever
    // a test builds.
    auto collider = std::make_unique<MeshCollider>();
    collider->model = std::make_shared<ModelData>(ModelData{.collisionBoxes = std::move(boxes)});
    CreateObject("Level").Add(std::move(collider));
  }

  static SceneObject& Slab(const Vec3& position, const Vec3& size, const Vec3& angles = {}) {
    SceneObject& slab = CreateObject("Slab");
    slab.SetPose(position, Euler(angles));
    slab.SetLocalScale(size);
    slab.Add<BoxCollider>();
    return slab;
  }

  static CharacterController& Spawn() {
    auto& walker = CreateObject("Walker").Add<CharacterController>();
    walker.radius = kRadius;
    walker.stepOffset = 0.35F;
    // Half the height of 1.7, which puts the object's origin at the feet: Position().y is the
    // height of the ground stood on.
    walker.center = {0, 0.85F, 0};
    walker.SetHeight(1.7F);
    return walker;
  }

  Vec3 Walk(const Vec3& velocity, float seconds) {
    constexpr float kFrame = 1.0F / 60;
    // Stopping half a frame early keeps rounding in t from adding or losing a frame: 1.0F / 60
    // gives exactly one move.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
      // A steady push of 2 m/s downward, 0.033 m a frame, stands in for gravity and keeps the
      // walker on the ground.
      walker_.Move((velocity - 2.0F * kUp) * kFrame);
      framesInTheAir_ += walker_.IsGrounded() ? 0 : 1;
    }
    return walker_.Object().Position();
  }

  Harness game_;
  // Declared after game_, so that the harness is up before Spawn() creates an object.
  CharacterController& walker_ = Spawn();
  int framesInTheAir_ = 0;
};

TEST_F(CharacterControllerTest, TakesStairsBothWaysWithoutLeavingThem) {
  std::vector<Bounds> stairs;
  for (float step = 1; step <= 10; ++step) {
    // The boxes share their far end at z 9 and each starts 0.28 further on and 0.18 higher, so
    // together they form ten steps, the last rising to 1.8 at z 3.8.
    stairs.push_back({{-1, 0, 1 + 0.28F * step}, {1, 0.18F * step, 9}});
  }
  Build(stairs);

  // At 6 m/s a frame covers 0.1 m, over which the stairs drop about 0.064 m on average. That is
  // more than the 0.033 m Walk() pushes down, so the push alone would not hold the walker to them.
  for (const float speed : {1.0F, 4.0F, 6.0F}) {
    const Vec3 top = Walk({0, 0, speed}, 6 / speed);
    EXPECT_NEAR(top.y, 1.8F, kClose) << speed;
    EXPECT_GT(top.z, 5) << speed;
    const Vec3 bottom = Walk({0, 0, -speed}, top.z / speed);
    EXPECT_NEAR(Distance(bottom, {}), 0, 0.2F) << speed;
  }
  EXPECT_EQ(framesInTheAir_, 0);
}

TEST_F(CharacterControllerTest, ClimbsOnlyWhatIsLowOrGentleEnough) {
  const struct {
    float height;
    float tilt;
    bool passes;
  } cases[] = {{0.3F, 0, true}, {0.45F, 0, false}, {0, 35, true}, {0, 60, false}};
  for (const auto& [height, tilt, passes] : cases) {
    // The way from the slab's near top edge to its centre, tilted with it. Adding it below puts
    // that edge at the given height at z 1 for any tilt, so height is the step to climb and tilt
    // the slope after it.
    const Vec3 slope = Euler(-tilt, 0, 0) * Vec3(0, -0.5F, 5);
    SceneObject& obstacle = Slab(Vec3(0, height, 1) + slope, {4, 1, 10}, {-tilt, 0, 0});
    walker_.Object().SetPosition({});
    const Vec3 end = Walk({0, 0, 4}, 1);
    EXPECT_EQ(end.z > 3.5F, passes) << height << " m, " << tilt << " degrees";
    EXPECT_EQ(end.y > 0.2F, passes) << height << " m, " << tilt << " degrees";
    obstacle.SetActive(false);
  }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallOverItsSeams) {
  std::vector<Bounds> panels;
  // One-metre panels from z -2 to 12 with their faces at x 1. The walk to z 9 crosses a seam at
  // each whole metre and must lose no speed along the wall.
  for (float z = -2; z < 12; ++z) panels.push_back({{1, 0, z}, {1.2F, 3, z + 1}});
  Build(panels);

  const Vec3 end = Walk({3, 0, 3}, 3);
  EXPECT_NEAR(end.x, 1 - kRadius, kClose);
  EXPECT_NEAR(end.z, 9, 0.1F);
  EXPECT_NEAR(walker_.Velocity().x, 0, 0.05F);
}

TEST_F(CharacterControllerTest, ComesToRestInCornersAndWalksOutAgain) {
  for (const float opening : {40.0F, 90.0F, 140.0F}) {
    // Both slabs are centred on z 3 and cross there, forming a corner of the given opening that
    // points away from the walker.
    SceneObject& left = Slab({0, 1.5F, 3}, {0.1F, 3, 20}, {0, opening / 2, 0});
    SceneObject& right = Slab({0, 1.5F, 3}, {0.1F, 3, 20}, {0, -opening / 2, 0});
    walker_.Object().SetPosition({0.3F, 0, 0});

    const Vec3 wedged = Walk({0.2F, 0, 6}, 1.5F);
    // The walker touches both walls when its centre is a radius plus half a slab's thickness from
    // each. For 90 degrees that is 0.35 / sin 45, about 0.495 short of the crossing, so z is near
    // 2.505.
    EXPECT_NEAR(wedged.z, 3 - (kRadius + 0.05F) / std::sin(glm::radians(opening / 2)), 0.06F);
    // One more frame of pushing must not move it: a wedged walker may not jitter.
    EXPECT_LT(Distance(Walk({0.2F, 0, 6}, 1.0F / 60), wedged), 1e-3F) << opening;
    EXPECT_NEAR(Walk({0, 0, -4}, 0.5F).z, wedged.z - 2, kClose) << opening;
    left.SetActive(false);
    right.SetActive(false);
  }
}

TEST_F(CharacterControllerTest, ADoorShovesItAsideButNeverThroughAWall) {
  Build({{{0.8F, 0, -3}, {0.9F, 3, 3}}});
  SceneObject& door = Slab({-0.5F, 1.1F, 0}, {0.05F, 2.2F, 1.1F});
  float farthest = 0;
  // The door goes on well after the walker meets the wall, at x 0.5, so for the last part there is
  // no room for it between the two. The farthest x is kept because the squeezed walker need not
  // stay where it was pushed.
  for (float x = -0.5F; x < 0.77F; x += 0.03F) {
    door.SetPosition({x, 1.1F, 0});
    farthest = std::max(farthest, Walk({}, 1.0F / 60).x);
  }
  EXPECT_NEAR(farthest, 0.8F - kRadius, kClose);
  EXPECT_NEAR(walker_.Object().Position().y, 0, kClose);
}

TEST_F(CharacterControllerTest, RidesAMovingParentAndIsStoppedByACeiling) {
  SceneObject& lift = CreateObject("Lift");
  Slab({0, 9.9F, 0}, {2, 0.2F, 2}).SetParent(&lift);
  Slab({0, 12.1F, 0}, {2, 0.2F, 2}).SetParent(&lift);
  walker_.Object().SetPosition({0, 10, 0});
  walker_.Object().SetParent(&lift);

  // Down 3 m, then up 6 m, which takes the lift's floor from 10 to 13. Going down, 0.05 m a frame
  // outruns the push in Walk(), so the walker has to be carried by its parent.
  for (const float step : {-0.05F, 0.05F, 0.05F}) {
    for (int frame = 0; frame < 60; ++frame) {
      lift.SetPosition(lift.Position() + kUp * step);
      Walk({}, 1.0F / 60);
    }
  }
  EXPECT_NEAR(walker_.Object().Position().y, 13, kClose);
  EXPECT_EQ(framesInTheAir_, 0);

  // The ceiling's underside is now at 15, so the head stops there and the feet at 15 - 1.7 = 13.3.
  walker_.Move(kUp * 5.0F);
  EXPECT_NEAR(walker_.Object().Position().y, 13.3F, kClose);
}

}  // namespace
}  // namespace Quorvale
