#include "game/items/HideSpotInteractable.h"
#include "game/player/AdvancedFPSInputManager.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PistolScript.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerFixture.h"

namespace Quorvale {
namespace {

class PlayerTest : public testing::Test, protected PlayerFixture {
 protected:
  PlayerTest()
      : PlayerFixture(R"(
      - {name: Locker, prefab: items/locker, position: [5, 1.35, 0]}
      - {name: Lamp, position: [3, 3.6, 3], rotation: [-20, 100, 0]})") {}

  void Click(int times) {
    for (int i = 0; i < times; ++i) game.Tap(Key::MouseLeft);
  }
};

TEST_F(PlayerTest, EachCatchGetsItsFullTime) {
  Hero().GetCaught();
  Click(10);
  ASSERT_FALSE(Hero().isCaughtByEnemy);

  game.RunFor(1.5F);
  Hero().GetCaught();
  game.RunFor(2);
  Click(9);
  EXPECT_EQ(Hero().Health, 100);
  game.RunFor(0.6F);
  EXPECT_EQ(Hero().Health, 0);
  EXPECT_FALSE(Pilot::InControl());
}

TEST_F(PlayerTest, HidingJustAfterAJumpOrAHandSwitchLeavesNeitherStuck) {
  auto& locker = game.Get<HideSpotInteractable>("Locker");
  game.Tap(Key::Space);
  Hero().Take_Key_OnHand(3);
  locker.Hide();
  locker.Hide();
  ASSERT_TRUE(Hero().isHiding) << "the second toggle came too soon";
  // A toggle must wait a quarter of a second of game time, which stands still while paused.
  game.RunFor(0.2F);
  locker.Hide();
  Time::SetScale(0);
  game.RunFor(1);
  locker.Hide();
  Time::SetScale(1);
  ASSERT_TRUE(Hero().isHiding);

  game.RunFor(1.1F);
  locker.Hide();
  EXPECT_TRUE(Hero().Hand_Key->Active());
  EXPECT_TRUE(Hero().firstPersonController->canJump());
  game.RunFor(0.3F);
  locker.Hide();
  EXPECT_TRUE(Hero().isHiding);
}

TEST_F(PlayerTest, AScriptedLookThatEndsUpwardStaysThere) {
  SceneObject& lamp = game.Find("Lamp");
  bool done = false;
  Look().CameraLookAt(&lamp, 0.5F, 1, [&] { done = true; });
  game.RunFor(1);
  EXPECT_FALSE(game.input.CursorLocked());
  lamp.SetPosition({-3, 3.6F, 3});
  ASSERT_TRUE(game.RunUntil([&] { return done; }, 1));

  for (int frame = 0; frame < 20; ++frame, game.Step()) {
    ASSERT_LT(AngleBetween(Look().Object().Forward(), {-3, 2, 3}), 3) << frame;
  }
  EXPECT_TRUE(game.input.CursorLocked());
}

// As when he slips into a locker while the Doctor's swing makes him stare.
TEST_F(PlayerTest, HidingInTheMiddleOfAScriptedLookGivesTheLookBack) {
  Look().CameraLookAt(&game.Find("Lamp"), 0, 2);
  game.RunFor(0.5F);
  auto& locker = game.Get<HideSpotInteractable>("Locker");
  locker.Hide();
  game.RunFor(3);
  locker.Hide();
  game.RunFor(0.5F);
  EXPECT_TRUE(Pilot::InControl());
}

TEST_F(PlayerTest, PlayGoesOnFacingTheWayAPinnedCameraWasLeft) {
  const SceneObject& viewpoint = game.Find("Lamp");
  const RoutineHandle pin = Hud().StartRoutine(PinCamera(&game.Find("Lamp")));
  game.RunFor(2.1F);
  EXPECT_LT(Distance(Look().Object().Position(), viewpoint.Position()), 1e-3F);

  pin.Stop();
  Look().isStickToController = true;
  game.RunFor(0.5F);
  EXPECT_LT(Distance(Look().Object().Position(), {0, 1.6F, 0}), 0.05F);
  EXPECT_LT(AngleBetween(Look().Object().Forward(), viewpoint.Forward()), 2);
}

TEST_F(PlayerTest, PointingAtAPanelDoesNotTurnTheView) {
  const auto swipe = [&] {
    game.input.FeedMouseMove({}, {750, 0});
    game.RunFor(0.3F);
  };
  game.Tap(Key::I);
  swipe();
  game.Tap(Key::I);
  swipe();
  EXPECT_LT(AngleBetween(Look().Object().Forward(), kRight), 2);
}

TEST_F(PlayerTest, ThePistolReloadsFromItsReserveEvenIfInterrupted) {
  PistolScript& pistol = *PistolScript::Instance;
  pistol.AmmoInMag = 2;
  pistol.AmmoTotal = 3;
  pistol.Grabbed(false);
  Click(3);
  EXPECT_EQ(pistol.AmmoInMag, 1) << "one shot at a time";

  game.RunFor(0.8F);
  Click(1);
  game.Tap(Key::I);
  game.Tap(Key::I);
  game.RunFor(2);
  EXPECT_EQ(Hud().Text_Ammo->text, "3/0");
  EXPECT_FALSE(pistol.isFiring());
}

TEST(VirtualInputTest, StandsInOnlyWhileTheRealInputRests) {
  Harness game;
  auto& inputs = AdvancedFPSInputManager::Instance();
  VirtualAxis axis("Horizontal");
  VirtualButton button("Jump");
  inputs.RegisterVirtualAxis(axis);
  inputs.RegisterVirtualButton(button);
  axis.Value = 0.4F;
  button.Press();
  EXPECT_EQ(inputs.GetAxis("Horizontal"), 0.4F);
  EXPECT_TRUE(inputs.GetButton("Jump"));
  for (const bool down : {false, true, false}) {
    EXPECT_EQ(inputs.GetButtonDown("Jump"), down);
    game.Step();
  }

  game.input.FeedKey(Key::A, true);
  EXPECT_EQ(inputs.GetAxis("Horizontal"), -1);
  inputs.UnregisterVirtualButton(button);
  EXPECT_FALSE(inputs.GetButton("Jump"));
  inputs.UnregisterVirtualButton(button);
  EXPECT_EQ(game.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Quorvale
