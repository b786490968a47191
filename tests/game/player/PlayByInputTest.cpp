/*
 * Drives the hero through whole actions, such as walking, jumping, using items and hiding, once
 * with keyboard and mouse and once with touch controls. GetParam() picks the scheme: it goes to
 * PlayerFixture, which builds the scene, and then chooses between a key and an on-screen button.
 * The pilot turns and moves the hero, and the tests read the outcome from the hero, look, bag and
 * HUD singletons. A frame is 1/30 s, and many waits are tuned to cooldowns, so their length and
 * order matter.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PlayerFixture.h"
#include "game/player/Touchpad.h"

namespace Quorvale {
namespace {

// Everything here is done with keys, mouse and fingers alone.
class PlayByInputTest : public testing::TestWithParam<bool>, protected PlayerFixture {
 protected:
  // This text is appended to the fixture's own YAML list, so its indentation has to match. The
  // table is 0.8 high and centred at 0.4, which puts its top at 0.8, the height at which the kit
  // and the torch lie.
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

  // The string must name an object in the scene, as it is looked up with Find; the key is ignored
  // under touch.
  void KeyOrButton(Key key, std::string_view button) { GetParam() ? Press(button) : game.Tap(key); }

  // Walks for 60 frames, 2 s, and measures only the last 30, so getting up to speed does not
  // count. Those 30 frames last one second, so the distance returned is also the speed per second.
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
  const Image& stamina = *Hud().Slider_Stamina;
  EXPECT_TRUE(stamina.Object().Active());
  EXPECT_NEAR(stamina.fillAmount, 0.1F, 0.025F) << "empty at the start, and a fifth more a second";
  // The eyes are 1.6 above the floor, so a point at height 3 lies 3 - 1.6 = 1.4 above them.
  pilot.Face({0, 3, -5});
  pilot.Wait(0.3F);
  EXPECT_LT(AngleBetween(Look().Object().Forward(), {0, 1.4F, -5}), 5);

  EXPECT_NEAR(SpeedAlong(-kForward), body.MoveSpeed, 0.15F);
  EXPECT_NEAR(SpeedAlong(kRight), body.MoveSpeed, 0.15F);
  // The reserve has now filled for 0.5 + 0.3 + 2 + 2 + 0.5 = 5.3 s at a fifth a second, which is
  // more than enough to fill it.
  pilot.Wait(0.5F);
  EXPECT_FALSE(stamina.Object().Active()) << "full";

  // A full reserve lasts 6.7 s; each lap is measured over its second second.
  pilot.sprinting = true;
  EXPECT_NEAR(SpeedAlong(-kForward), body.SprintSpeed, 0.15F);
  // This lap only burns breath from 2 s to 4 s; its speed is not checked.
  SpeedAlong(-kForward);
  EXPECT_NEAR(SpeedAlong(-kForward), body.SprintSpeed, 0.15F) << "still in breath at 6 s";
  EXPECT_NEAR(SpeedAlong(-kForward), body.MoveSpeed, 0.15F) << "out of breath at 7 s";
  pilot.sprinting = false;
  pilot.Wait(0.2F);

  float highest = 0;
  pilot.onFrame = [&] { highest = std::max(highest, Pilot::Position().y); };
  KeyOrButton(Key::Space, "Jump button");
  pilot.Wait(0.6F);
  EXPECT_NEAR(highest, body.JumpHeight, 0.12F);
  // The first jump has landed by now. Starting again from 0 lets the next check see only what the
  // second press does.
  highest = 0;
  KeyOrButton(Key::Space, "Jump button");
  pilot.Wait(0.35F);
  EXPECT_LT(highest, 0.1F) << "a second jump within a second of the first";
  // Brings the time since the first jump to 0.6 + 0.35 + 0.15 = 1.1 s, just past the one-second
  // lock.
  pilot.Wait(0.15F);
  KeyOrButton(Key::Space, "Jump button");
  pilot.Wait(0.6F);
  EXPECT_NEAR(highest, body.JumpHeight, 0.12F) << "and one 1.1 s after it";
  EXPECT_NEAR(Pilot::Position().y, 0, 0.05F);
}

TEST_P(PlayByInputTest, TheStoredSensitivityScalesTheLookUnderEitherScheme) {
  Service<Preferences>().SetFloat("MouseSensivity", 0.5F);
  // Gives the look time to pick up the stored value before its angle is read.
  game.RunFor(0.2F);
  const float before = Look().h;
  float expected = Look().horizontalRotationSpeed * 0.5F;
  if (GetParam()) {
    Touchpad& pad = *Touchpad::Instance;
    pad.PreserveInertia = false;
    pad.HorizontalValue = 30;
    // A pad value counts per second, so it is scaled by the frame: 30 * 1/30 = 1. The 100 mouse
    // counts also come to a factor of 1, so both schemes expect the same turn.
    expected *= 30 * game.Settings().frameTime;
  } else {
    game.input.FeedMouseMove({}, {100, 0});
  }
  game.Step();
  EXPECT_NEAR(Look().h - before, expected, 1e-3F);
}

TEST_P(PlayByInputTest, ASprintWithNoWayGivenRunsStraightAhead) {
  FirstPersonController& body = *Hero().firstPersonController;
  // The reserve starts nearly empty, and the sprint would give out before it could be measured.
  body.Stamina = body.MaxStamina;
  pilot.Face({0, 1.6F, -5});
  if (GetParam()) {
    game.TapAt(Service<Ui>().CenterOf(game.Find("Sprint button")));
  } else {
    game.input.FeedKey(Key::LeftShift, true);
  }
  game.RunFor(0.5F);
  const Vec3 from = Pilot::Position();
  game.RunFor(0.5F);
  const Vec3 covered = Flattened(Pilot::Position() - from);
  // Half a second was measured, hence the doubling.
  EXPECT_NEAR(glm::length(covered) * 2, body.SprintSpeed, 0.15F);
  EXPECT_LT(AngleBetween(covered, Hero().Object().Forward()), 2);
  if (!GetParam()) return;

  // The run is a toggle under the thumb: coming back from a panel walks, being let go runs on.
  Hero().ActivatePlayer();
  EXPECT_TRUE(body.isSprinting);
  Hero().ActivatePlayerInputs();
  EXPECT_FALSE(body.isSprinting);
}

TEST_P(PlayByInputTest, TakesDropsRegainsAndUsesAnItemAndLightsTheTorch) {
  Hero().Health = 30;
  LookAtAndUse("Kit");
  // An ASSERT inside LookAtAndUse ends only that helper, so this one is needed to stop the test if
  // the kit was not taken.
  ASSERT_TRUE(Bag().HasItem(ItemType::MedKit));

  Press("Bag button");
  Press("Drop button");
  const SceneObject& kit = game.Find("Kit");
  EXPECT_FALSE(Bag().HasItem(ItemType::MedKit));
  EXPECT_NEAR(kit.Scale().x, 1, 1e-3F);
  EXPECT_NEAR(kit.Position().y, 0, 0.02F);

  LookAtAndUse("Kit");
  pilot.UseFromBag(ItemType::MedKit);
  // The kit gives 50: 30 + 50 = 80, low enough that the limit of 100 does not hide the amount.
  EXPECT_EQ(Hero().Health, 80);
  EXPECT_FALSE(Bag().HasItem(ItemType::MedKit));

  // A Ref turns false once its object is destroyed, which a plain reference could not show.
  const Ref<SceneObject> torch = &game.Find("Torch");
  LookAtAndUse("Torch");
  game.Step();
  EXPECT_FALSE(torch) << "it goes to the hand, not to the bag";
  EXPECT_TRUE(Hero().Hand_FlashLight->Active());
  // A hint appears a quarter of a second after it is asked for.
  pilot.Wait(0.3F);
  if (!GetParam()) {
    EXPECT_EQ(Hud().Panel_WarningPanel->GetInChildren<Text>()->text, "Press F for Flashlight!");
  }
  EXPECT_FALSE(game.Get<Light>("Torch beam").Running());
  KeyOrButton(Key::F, "Torch button");
  EXPECT_TRUE(game.Get<Light>("Torch beam").Running());
}

TEST_P(PlayByInputTest, HidesAndComesOut) {
  LookAtAndUse("Locker");
  EXPECT_TRUE(Hero().isHiding);
  EXPECT_EQ(Camera::Active()->Object().name, "View through slits");

  // The locker ignores a toggle that comes within a quarter of a second of the last one.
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
  // Offer() also waits 2.1 s, which gives the sheet time to reach its place 0.3 in front of the
  // eyes.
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
