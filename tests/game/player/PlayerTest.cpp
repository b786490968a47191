/*
 * Checks the rules behind the hero, his HUD, look and weapons, mostly by calling their methods or
 * setting their fields directly and then running the game for a measured time. PlayerTest builds a
 * fresh scene for each test with the keyboard scheme; the last two tests make their own Harness
 * because they need a different start. Many checks sit just before and just after a deadline, so
 * changing a duration in the game means moving both. State is shared through singletons and the
 * global time scale, so steps within a test depend on the ones before.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Query.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/HideSpotInteractable.h"
#include "game/player/AdvancedFPSInputManager.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/BaseballScript.h"
#include "game/player/BasicRigidBodyPush.h"
#include "game/player/CameraLook.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PistolScript.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerFixture.h"
#include "game/player/Touchpad.h"

namespace Quorvale {
namespace {

class PlayerTest : public testing::Test, protected PlayerFixture {
 protected:
  // The crates serve the push test, one for each of its rows. They are 0.5 wide and stand 1.5
  // apart, so a pushed one does not start against its neighbour. Lamp has no light: it is just a
  // place for cameras to look at or be pinned to.
  PlayerTest()
      : PlayerFixture(R"(
      - {name: Locker, prefab: items/locker, position: [5, 1.35, 0]}
      - {name: Lamp, position: [3, 3.6, 3], rotation: [-20, 100, 0]}
      - {name: Crate, layer: Item, position: [-4, 0.25, 0], BoxCollider: {size: 0.5}, Rigidbody: {mass: 1}}
      - {name: Second crate, layer: Item, position: [-4, 0.25, 1.5], BoxCollider: {size: 0.5}, Rigidbody: {mass: 1}}
      - {name: Third crate, layer: Item, position: [-4, 0.25, 3], BoxCollider: {size: 0.5}, Rigidbody: {mass: 1}}
      - {name: Fourth crate, layer: Item, position: [-4, 0.25, 4.5], BoxCollider: {size: 0.5}, Rigidbody: {mass: 1}}
      - name: Fixed crate
        layer: Item
        position: [-4, 0.25, -1.5]
        BoxCollider: {size: 0.5}
        Rigidbody: {mass: 1, isKinematic: true}
      - {name: Wall crate, position: [-4, 0.25, -3], BoxCollider: {size: 0.5}, Rigidbody: {mass: 1}})") {
  }

  void Click(int times) {
    for (int i = 0; i < times; ++i) game.Tap(Key::MouseLeft);
  }
};

TEST_F(PlayerTest, EachCatchGetsItsFullTime) {
  Hero().DeactivatePlayer();  // As whatever catches him does.
  Hero().GetCaught();
  // Ten taps are enough to escape; the last round below stops at nine.
  Click(10);
  ASSERT_FALSE(Hero().isCaughtByEnemy);
  EXPECT_TRUE(Pilot::InControl());
  // The bar must be back at 0, or the next catch would begin with taps already counted.
  EXPECT_EQ(Hud().Image_ClickToEscape->fillAmount, 0);
  EXPECT_FALSE(Hud().Panel_ClickToEscape->ActiveSelf() || Hud().Image_CaughtBlood->ActiveSelf());
  game.RunFor(3.5F);
  ASSERT_EQ(Hero().Health, 100) << "an escape leaves the catch's time with nothing to do";

  Hero().GetCaught();
  Click(10);

  game.RunFor(1.5F);
  Hero().GetCaught();
  // By now 1.5 + 2 = 3.5 s have passed since the second catch, the span that was waited out after
  // the first. A timer left over from it would have killed him already, while the third catch
  // still has time to run.
  game.RunFor(2);
  Click(9);
  EXPECT_EQ(Hero().Health, 100);
  game.RunFor(0.6F);
  EXPECT_EQ(Hero().Health, 0);
  EXPECT_FALSE(Pilot::InControl());
}

TEST_F(PlayerTest, WithEscapeOffTapsDoNothingAndTheCatchKills) {
  AdvancedGameManager::Instance->canPlayerEscapeByClickEnough = false;
  Hero().GetCaught();
  Click(12);
  // Taps and the button are separate ways in, and both have to respect the setting.
  for (int tap = 0; tap < 12; ++tap) Hud().Click_Escape();  // As the panel's button does.
  EXPECT_TRUE(Hero().isCaughtByEnemy);
  EXPECT_EQ(Hud().Image_ClickToEscape->fillAmount, 0);
  game.RunFor(3);
  EXPECT_EQ(Hero().Health, 0);
}

TEST_F(PlayerTest, HealthKeepsWithinItsBoundsAndTheLastWoundEndsPlay) {
  const struct {
    int health;
    // A plain function pointer is enough, as the lambdas capture nothing and reach the hero
    // through the static Hero().
    void (*change)();
    int after;
    // A shake of 0 also marks the healing rows, where the healing image is expected instead. The
    // deadly row has to stay last, since nothing afterwards gives control back.
    float shake;
  } cases[] = {
      {80, [] { Hero().Get_Health(); }, 100, 0},
      {100, [] { Hero().Get_Health(); }, 100, 0},
      {50, [] { Hero().GetDamage(10); }, 40, 0.2F},
      {20, [] { Hero().GetDamage(30); }, 0, 0.7F},
  };
  for (const auto& [health, change, after, shake] : cases) {
    SCOPED_TRACE(testing::Message() << health << " to " << after);
    // Lets the image and the shake of the row before run out, so they are not taken for this
    // row's.
    game.RunFor(1.1F);
    Hero().Health = health;
    // The hands are switched on for each row so that finding them off afterwards can only come
    // from the change.
    Hero().FPSHands->SetActive(true);
    change();
    EXPECT_EQ(Hero().Health, after);
    EXPECT_EQ(Hud().Text_Health->text, std::to_string(after));
    EXPECT_EQ(Hud().image_Healing->Object().Active(), shake == 0);
    EXPECT_FLOAT_EQ(Look().fCamShakeImpulse, shake);
    EXPECT_EQ(Pilot::InControl(), after > 0);
    EXPECT_EQ(Hero().FPSHands->Active(), after > 0);
  }
  int frames = 0;
  // The limit of 100 frames makes a shake that never ends fail instead of hanging. At 1/30 s a
  // frame, 30 frames are one second.
  for (; Look().fCamShakeImpulse > 0 && frames < 100; ++frames) game.Step();
  EXPECT_EQ(frames, 30) << "a death's shake lasts a second";
}

TEST_F(PlayerTest, TheGameOverPanelComesAsLateAsTheWayOfDyingSays) {
  for (const auto& [type, wait] : {std::pair{GameType::DieWhenYouAreCaught, 3.0F},
                                   {GameType::DieWhenYourHealthIsRunOut, 1.0F}}) {
    SCOPED_TRACE(wait);
    AdvancedGameManager::Instance->gameType = type;
    // The panel stops time when it opens, so the second round has to start it again and hide the
    // panel first.
    Time::SetScale(1);
    Hud().Panel_GameOver->SetActive(false);
    Hero().GetDamage(HeroPlayerScript::kFullHealth);
    const SceneObject& blood = Hud().Image_Sprite_Blood->Object();
    // Stops 0.1 s before the deadline; the 0.2 s below ends 0.1 s after it.
    game.RunFor(wait - 0.1F);
    EXPECT_FALSE(Hud().Panel_GameOver->Active());
    // For the 1 s wait this is checked at 0.9 s, with the blood still running. For the 3 s wait it
    // is checked at 2.9 s, long after it has gone.
    EXPECT_EQ(blood.Active(), wait < 2) << "the blood runs for a second";
    game.RunFor(0.2F);
    EXPECT_TRUE(Hud().Panel_GameOver->Active());
    EXPECT_FALSE(blood.Active());
    EXPECT_EQ(Time::Scale(), 0);
  }
}

TEST_F(PlayerTest, AHintComesAQuarterSecondLateAndStaysThreeSeconds) {
  const Text& line = *Hud().Panel_WarningPanel->GetInChildren<Text>();
  // The second hint is asked for at 1 s, so it replaces the first at 1.25 s. The panel still
  // closes at 0.25 + 3 = 3.25 s, counted from the first hint, which leaves the second on view for
  // about two seconds.
  const std::pair<float, const char*> timeline[] = {{0.2F, ""},       {0.35F, "first"},
                                                    {1.2F, "first"},  {1.3F, "second"},
                                                    {3.2F, "second"}, {3.3F, ""}};
  Hud().ShowHint("first");
  float now = 0;
  for (const auto& [at, shown] : timeline) {
    // True once, between the rows at 0.35 and 1.2. The wait is split there so that the second hint
    // is asked for at exactly 1 s.
    if (now < 1 && at > 1) {
      game.RunFor(1 - now);
      now = 1;
      Hud().ShowHint("second");
    }
    game.RunFor(at - now);
    now = at;
    // A hidden panel counts as empty, whatever text its line still holds.
    EXPECT_EQ(Hud().Panel_WarningPanel->Active() ? line.text : "", shown) << at;
  }
}

TEST_F(PlayerTest, WhereHeIsIsToldEveryTwoAndFiveSecondsWhileHeIsSwitchedOn) {
  FirstPersonController& body = *Hero().firstPersonController;
  Referent listener;
  std::vector<Vec3> told[2];
  QuorvaleGameEvents::OnPlayerPositionChangedIn_2_Seconds.Add(
      &listener, [&](Vec3 place) { told[0].push_back(place); });
  QuorvaleGameEvents::OnPlayerPositionChangedIn_5_Seconds.Add(
      &listener, [&](Vec3 place) { told[1].push_back(place); });
  // The rows build on each other: canMove stays false from the first into the second, and the
  // third undoes both changes.
  const struct {
    const char* state;
    void (*set)(FirstPersonController&);
    bool moves, told;
  } cases[] = {
      {"held still", [](FirstPersonController& self) { self.canMove = false; }, false, true},
      {"switched off", [](FirstPersonController&) { Hero().DeactivatePlayer(); }, false, false},
      {"free",
       [](FirstPersonController& self) {
         Hero().ActivatePlayer();
         self.canMove = true;
       },
       true, true},
  };
  for (const auto& [state, set, moves, heard] : cases) {
    SCOPED_TRACE(state);
    set(body);
    for (auto& each : told) each.clear();
    const Vec3 from = Pilot::Position();
    game.input.FeedKey(Key::W, true);
    // Holds five whole intervals of 2 s and two of 5 s, with half a second to spare.
    game.RunFor(10.5F);
    game.input.FeedKey(Key::W, false);
    EXPECT_EQ(Distance(Pilot::Position(), from) > 1, moves);
    EXPECT_EQ(told[0].size(), heard ? 5U : 0U);
    EXPECT_EQ(told[1].size(), heard ? 2U : 0U);
    if (!moves && heard) {
      // The place told must be the one where he stands, even though W is held down.
      for (const auto& each : told) EXPECT_LT(Distance(each.back(), from), 1e-3F);
    }
  }
}

TEST_F(PlayerTest, AKeyComesToHandOnceTheHandsHaveDipped) {
  // Shown first so that its disappearance below proves something.
  Hud().Panel_Ammo->SetActive(true);
  Hero().Take_Key_OnHand(3);
  // The id changes at once, while the model waits for the hands to go down, between 0.25 s and
  // 0.35 s later.
  EXPECT_EQ(Hero().currentKeyIdinHands, 3);
  game.RunFor(0.25F);
  EXPECT_FALSE(Hero().Hand_Key->ActiveSelf());
  game.RunFor(0.1F);
  EXPECT_TRUE(Hero().Hand_Key->ActiveSelf());
  EXPECT_FALSE(Hud().Panel_Ammo->ActiveSelf());
  EXPECT_FALSE(Hud().Button_Hit->ActiveSelf());
}

TEST_F(PlayerTest, HidingJustAfterAJumpOrAHandSwitchLeavesNeitherStuck) {
  auto& locker = game.Get<HideSpotInteractable>("Locker");
  // Both are still under way when he hides: the jump's lock of about a second and the dip of the
  // hands.
  game.Tap(Key::Space);
  Hero().Take_Key_OnHand(3);
  locker.Hide();
  locker.Hide();
  ASSERT_TRUE(Hero().isHiding) << "the second toggle came too soon";
  // A toggle must wait a quarter of a second of game time, which stands still while paused.
  game.RunFor(0.2F);
  // Too soon at 0.2 s. The second spent paused adds no game time, so the call after it is ignored
  // too.
  locker.Hide();
  Time::SetScale(0);
  game.RunFor(1);
  locker.Hide();
  Time::SetScale(1);
  ASSERT_TRUE(Hero().isHiding);

  // Long enough for the quarter of a second between toggles and, with the 0.2 s above, for the
  // jump's lock to end.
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
  Time::SetScale(0);  // It keeps to real time, as when the game is paused under it.
  // Half a second of turning and one second of tracking make 1.5 s. The lamp is moved after 1 s,
  // so the look has to follow it during the last half second.
  Look().CameraLookAt(&lamp, 0.5F, 1, [&] { done = true; });
  game.RunFor(1);
  EXPECT_FALSE(game.input.CursorLocked());
  lamp.SetPosition({-3, 3.6F, 3});
  ASSERT_TRUE(game.RunUntil([&] { return done; }, 1));
  Time::SetScale(1);

  for (int frame = 0; frame < 20; ++frame, game.Step()) {
    // Seen from eyes at 1.6, the lamp at 3.6 is 2 higher. Twenty frames in a row are checked
    // because a look that snaps back may do so only after control returns.
    ASSERT_LT(AngleBetween(Look().Object().Forward(), {-3, 2, 3}), 3) << frame;
  }
  EXPECT_TRUE(game.input.CursorLocked());

  bool turned = false;
  Look().CameraLookAt(&lamp, 0.2F, 0, [&] { turned = true; });
  ASSERT_TRUE(game.RunUntil([&] { return turned; }, 0.5F));
  game.RunFor(0.5F);
  EXPECT_FALSE(Look().isStickRotation) << "with nothing to track, the caller gives the look back";
}

// As when he slips into a locker while the Doctor's swing makes him stare.
TEST_F(PlayerTest, HidingInTheMiddleOfAScriptedLookGivesTheLookBack) {
  Look().CameraLookAt(&game.Find("Lamp"), 0, 2);
  game.RunFor(0.5F);
  auto& locker = game.Get<HideSpotInteractable>("Locker");
  locker.Hide();
  // Outlasts the 2 s look, so it ends while he is still in the locker.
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
  // The flag ties the camera to the body again: its position returns to head height, while its
  // direction stays as the pin left it.
  Look().isStickToController = true;
  game.RunFor(0.5F);
  EXPECT_LT(Distance(Look().Object().Position(), {0, 1.6F, 0}), 0.05F);
  EXPECT_LT(AngleBetween(Look().Object().Forward(), viewpoint.Forward()), 2);
}

TEST_F(PlayerTest, PointingAtAPanelDoesNotTurnTheView) {
  const auto swipe = [&] {
    // One swipe is a quarter turn, from ahead to the right. Had the one made over the open bag
    // counted as well, he would end up facing backwards.
    game.input.FeedMouseMove({}, {750, 0});
    game.RunFor(0.3F);
  };
  game.Tap(Key::I);
  Hud().Click_Pause();
  EXPECT_EQ(Time::Scale(), 1) << "no pause over the bag";
  swipe();
  game.Tap(Key::I);
  swipe();
  EXPECT_LT(AngleBetween(Look().Object().Forward(), kRight), 2);
}

TEST_F(PlayerTest, TheMouseTurnsByItsOwnSensitivityAloneWhateverThePadIsSetTo) {
  // The pad's setting is moved away from the mouse's so that any mixing of the two would show in
  // the angles.
  Hud().CameraLookTouchPad->Sensitivity = 2;
  Service<Preferences>().SetFloat("MouseSensivity", 0.5F);
  Look().rotationDampening = 0.75F;
  Look().isBodyCamMode = false;
  game.RunFor(0.5F);
  const float yaw = EulerAngles(Look().Object().Rotation()).y;
  game.input.FeedMouseMove({}, {100, 0});
  game.Step();
  // At half sensitivity 100 counts ask for 6 degrees, and one frame brings 0.1525 * 6 = 0.915 of
  // them. DeltaAngle keeps the comparison right where the yaw wraps around.
  EXPECT_NEAR(DeltaAngle(yaw, EulerAngles(Look().Object().Rotation()).y), 0.1525F * 6, 0.01F)
      << "the view goes about 15 % of the way each frame";
  for (const float counts : {5000.0F, -5000.0F}) {
    game.input.FeedMouseMove({}, {0, counts});
    game.Step();
    // Far more than the range allows, so v must stop exactly at a limit: the lower one for
    // positive counts, the upper one for negative.
    EXPECT_EQ(Look().v, counts > 0 ? Look().minVerticalAngle : Look().maxVerticalAngle);
  }

  game.input.FeedKey(Key::Z, true);
  // h is the angle asked for, which changes at once, while the view itself follows over several
  // frames.
  const float frozen = Look().h;
  game.input.FeedMouseMove({}, {100, 0});
  game.Step();
  EXPECT_EQ(Look().h, frozen) << "z holds the look";
  game.input.FeedKey(Key::Z, false);

  CameraLook& kit = *CameraLook::Instance;
  // The second look gets the head as its target and a frame to settle before both are read.
  kit.viewTarget = &game.Find("Player head");
  game.Step();
  const LookBase* looks[] = {&Look(), &kit};
  float before[2];
  for (int i = 0; i < 2; ++i) before[i] = looks[i]->h;
  game.input.FeedMouseMove({}, {100, 0});
  game.Step();
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(looks[i]->h - before[i], looks[i]->horizontalRotationSpeed * 0.5F, 1e-3F) << i;
  }
}

TEST_F(PlayerTest, APushGoesAlongTheGroundAndNeverDown) {
  const struct {
    const char* crate;
    // An empty velocity means that the crate must stay still. A push drops the vertical part and
    // scales the rest by 1.1, so 0.6 and 0.8 become 0.66 and 0.88. The rows at -0.29 and -0.31
    // stand on either side of the steepest downward hit that still pushes.
    Vec3 direction;
    Vec3 velocity;
    bool canPush = true;
  } cases[] = {
      {"Crate", {0.6F, 0.5F, 0.8F}, {0.66F, 0, 0.88F}},
      {"Second crate", {0.6F, -0.29F, 0.8F}, {0.66F, 0, 0.88F}},
      {"Third crate", {0.6F, -0.31F, 0.8F}, {}},
      {"Fixed crate", {1, 0, 0}, {}},
      {"Wall crate", {1, 0, 0}, {}},
      {"Fourth crate", {1, 0, 0}, {}, false},
  };
  for (const auto& [name, direction, velocity, canPush] : cases) {
    SCOPED_TRACE(testing::Message() << name << " " << direction.y);
    Ref(Hero().Object().Get<BasicRigidBodyPush>())->canPush = canPush;
    auto& crate = game.Get<Rigidbody>(name);
    // Raises the hit by hand, so the direction is exactly the row's and no walking is involved.
    Ref(Hero().Object().Get<CharacterController>())
        ->OnHit.Raise({.collider = crate.Object().Get<Collider>()}, direction);
    EXPECT_LT(Distance(crate.Velocity(), velocity), 1e-3F);
  }
}

TEST_F(PlayerTest, ThePistolReloadsFromItsReserveEvenIfInterrupted) {
  PistolScript& pistol = *PistolScript::Instance;
  // One shot leaves 1 and the next empties the magazine. The reload then moves all three from the
  // reserve, giving 3/0, although opening and closing the bag breaks into it.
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

  pistol.AmmoInMag = 1;
  // The shot empties the magazine again, and seven of the nine rounds refill it, leaving 2.
  pistol.AmmoTotal = 9;
  Click(1);
  game.RunFor(2.5F);
  EXPECT_EQ(Hud().Text_Ammo->text, "7/2") << "a magazine holds seven";
  Click(1);
  game.RunFor(0.6F);
  Click(1);
  EXPECT_EQ(pistol.AmmoInMag, 6) << "a shot every 0.75 s";
  // Completes 0.6 + 0.2 = 0.8 s since the last shot, so the pistol is ready to fire again.
  game.RunFor(0.2F);

  // With both in hand, the fire button shoots.
  BaseballScript& bat = *BaseballScript::Instance;
  bat.Grabbed();
  bat.SetEnabled(true);
  pistol.SetEnabled(true);
  Hud().Click_Hit();
  EXPECT_EQ(pistol.AmmoInMag, 5);
  EXPECT_FALSE(bat.isHitting());
}

TEST_F(PlayerTest, TabHidesTheTouchImagesAndGivesBackTheirColours) {
  const auto& images = AdvancedGameManager::Instance->MobileUIToggleVisibility.AllMobileUIsList;
  // With an empty list the loops below would pass without checking anything.
  ASSERT_FALSE(images.empty());
  std::vector<Color> colours;
  // Copies are needed, as Tab overwrites the colours in the images themselves.
  for (const Ref<Image>& image : images) colours.push_back(image->color);
  game.Tap(Key::Tab);
  for (const Ref<Image>& image : images) EXPECT_EQ(image->color, Color(1, 1, 1, 0));
  game.Tap(Key::Tab);
  for (std::size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i]->color, colours[i]);
}

TEST_F(PlayerTest, ANoteSaysHowToCloseIt) {
  Hud().Show_Note("Ward three");
  EXPECT_EQ(Hud().Button_Close_Note_Text->text, "CLOSE (E)");
  EXPECT_FALSE(Pilot::InControl());
  Hud().Hide_Note();
  EXPECT_TRUE(Pilot::InControl());
}

TEST(ControlSchemeTest, AnAndroidDeviceTakesTheTouchControlsWhateverTheSceneSays) {
  Harness game;
  // Must be set before the scene loads, since the controls are chosen from it.
  Service<Device>().platform = Platform::Android;
  game.LoadYaml(R"(
    - include: kit/basics
    - {name: Player start, prefab: player/player})");
  game.Step();
  const AdvancedGameManager& rules = *AdvancedGameManager::Instance;
  EXPECT_EQ(rules.controllerType, ControllerType::Mobile);
  EXPECT_FALSE(AdvancedGameManager::isPcControls);
  EXPECT_TRUE(GameCanvas::Instance->Controller_Joystick->Active());
  EXPECT_TRUE(GameCanvas::Instance->Controller_Touchpad->Active());
  // The flag is static and outlives the scene, so it is put back for the tests that follow.
  AdvancedGameManager::isPcControls = true;  // As before any scene had a manager.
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
  // The press counts as down only in the frame after it was made, while GetButton stays true for
  // as long as it is held.
  for (const bool down : {false, true, false}) {
    EXPECT_EQ(inputs.GetButtonDown("Jump"), down);
    game.Step();
  }

  game.input.FeedKey(Key::A, true);
  // The real key wins over the 0.4 still set on the virtual axis.
  EXPECT_EQ(inputs.GetAxis("Horizontal"), -1);
  inputs.UnregisterVirtualButton(button);
  EXPECT_FALSE(inputs.GetButton("Jump"));
  // Removing it a second time must report exactly one error, and TakeErrors collects it.
  inputs.UnregisterVirtualButton(button);
  EXPECT_EQ(game.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Quorvale
