#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PlayerFixture.h"

namespace Quorvale {
namespace {

// Everything here is done with keys, mouse and fingers alone.
class PlayByInputTest : public testing::TestWithParam<bool>, protected PlayerFixture {
 protected:
  PlayByInputTest()
      : PlayerFixture(R"(
      - {name: Table, position: [0, 0.4, 1.6], BoxCollider: {size: [3, 0.8, 0.8]}}
      - {name: Kit, prefab: items/medical-kit, position: [-0.8, 0.8, 1.4]}
      - {name: Torch, prefab: items/torch, position: [1.2, 0.8, 1.5], Torch: {isAvailable: true}}
      - name: Corner
        position: [1.5, 0, -1]
        rotation: [0, -60, 0]
        children: [{name: Locker, prefab: items/locker}]
      - {name: Drawing, prefab: items/paper, with: {model: drawing_pari}, position: [-1, 1.1, -0.5]})",
                      GetParam()) {}

  void KeyOrButton(Key key, std::string_view button) { GetParam() ? Press(button) : game.Tap(key); }

  float SpeedAlong(const Vec3& direction) {
    Vec3 from;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 30) from = Pilot::Position();
      pilot.Move(direction);
      pilot.Frame();
    }
    const Vec3 covered = Flattened(Pilot::Position() - from);
    EXPECT_LT(AngleBetween(covered, direction), 25);
    return glm::length(covered);
  }
};

TEST_P(PlayByInputTest, LooksWalksSprintsAndJumps) {
  const FirstPersonController& body = *Hero().firstPersonController;
  pilot.Face({0, 3, -5});
  pilot.Wait(0.3F);
  EXPECT_LT(AngleBetween(Look().Object().Forward(), {0, 1.4F, -5}), 5);

  EXPECT_NEAR(SpeedAlong(-kForward), body.MoveSpeed, 0.15F);
  EXPECT_NEAR(SpeedAlong(kRight), body.MoveSpeed, 0.15F);
  pilot.sprinting = true;
  EXPECT_NEAR(SpeedAlong(-kForward), body.SprintSpeed, 0.15F);
  for (int lap = 0; lap < 3; ++lap) SpeedAlong(-kForward);
  EXPECT_NEAR(SpeedAlong(-kForward), body.MoveSpeed, 0.15F) << "out of breath";
  pilot.sprinting = false;
  pilot.Wait(0.2F);

  float highest = 0;
  pilot.onFrame = [&] { highest = std::max(highest, Pilot::Position().y); };
  KeyOrButton(Key::Space, "Jump button");
  pilot.Wait(1);
  EXPECT_NEAR(highest, body.JumpHeight, 0.12F);
  EXPECT_NEAR(Pilot::Position().y, 0, 0.05F);
}

TEST_P(PlayByInputTest, TakesDropsRegainsAndUsesAnItemAndLightsTheTorch) {
  Hero().Health = 30;
  LookAtAndUse("Kit");
  ASSERT_TRUE(Bag().HasItem(ItemType::MedKit));

  Press("Bag button");
  Press("Drop button");
  const SceneObject& kit = game.Find("Kit");
  EXPECT_FALSE(Bag().HasItem(ItemType::MedKit));
  EXPECT_NEAR(kit.Scale().x, 1, 1e-3F);
  EXPECT_NEAR(kit.Position().y, 0, 0.02F);

  LookAtAndUse("Kit");
  pilot.UseFromBag(ItemType::MedKit);
  EXPECT_EQ(Hero().Health, 80);
  EXPECT_FALSE(Bag().HasItem(ItemType::MedKit));

  const Ref<SceneObject> torch = &game.Find("Torch");
  LookAtAndUse("Torch");
  game.Step();
  EXPECT_FALSE(torch) << "it goes to the hand, not to the bag";
  EXPECT_TRUE(Hero().Hand_FlashLight->Active());
  EXPECT_FALSE(game.Get<Light>("Torch beam").Running());
  KeyOrButton(Key::F, "Torch button");
  EXPECT_TRUE(game.Get<Light>("Torch beam").Running());
}

TEST_P(PlayByInputTest, HidesAndComesOut) {
  LookAtAndUse("Locker");
  EXPECT_TRUE(Hero().isHiding);
  EXPECT_EQ(Camera::Active()->Object().name, "View through slits");

  pilot.Wait(0.5F);
  Press("Come out button");
  EXPECT_FALSE(Hero().isHiding);
  EXPECT_EQ(Camera::Active(), Look().camera.Get());
  EXPECT_GT(SpeedAlong(-kForward), 1);
}

TEST_P(PlayByInputTest, ExaminesAPropAndPutsItBack) {
  const SceneObject& sheet = game.Find("Drawing/Model");
  const Vec3 rest = sheet.Position();
  pilot.Face(rest);
  ASSERT_EQ(Offer(), "Model");
  Press("Prompt button");
  ASSERT_EQ(Offer(), "Model");
  EXPECT_LT(Distance(sheet.Position(), Look().Object().ToWorld({0, 0, 0.3F})), 0.1F);
  EXPECT_FALSE(Pilot::InControl());

  Press("Prompt button");
  pilot.Wait(1.2F);
  EXPECT_LT(Distance(sheet.Position(), rest), 1e-3F);
  EXPECT_TRUE(Pilot::InControl());
  EXPECT_EQ(Hud().Controller_Joystick->Active(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Schemes, PlayByInputTest, testing::Bool(),
                         [](const auto& scheme) { return scheme.param ? "Touch" : "Keyboard"; });

}  // namespace
}  // namespace Quorvale
