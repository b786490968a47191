/*
 * Drives the hospital level's doors, keypad, wire panel, projector and lift through a simulated
 * game, by calling their methods or by steering a piloted player, and checks what they say, show
 * and give back. Nearly every test resumes the game, reaches a mechanism by its scene name or
 * instance, acts on it, and then runs the clock for a set time, because swings, fades and delays
 * only show their result once that time has passed. The fixture holds one listener and one counter
 * for the events a test wants counted. Several checks sit just before and just after a deadline,
 * so changing a duration in the game means changing the waits here too. The wire puzzle's full
 * course runs once with touch and once without, and the random draw of wattages is tested on its
 * own, without the level.
 */
#include <numeric>
#include <ranges>

#include "engine/physics/Colliders.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AudioManager2D.h"
#include "game/items/InteractCalling.h"
#include "game/items/InteractablePanelUI.h"
#include "game/items/InventoryManager.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/DoorMan.h"
#include "game/level/DoorsManager.h"
#include "game/level/ElectricBox.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/level/ItemPutAndUse.h"
#include "game/level/PinLock.h"
#include "game/level/ProjectorMan.h"
#include "game/level/WireConnectPuzzle.h"
#include "game/level/WireConnector.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/ui/HintManager.h"
#include "game/ui/SubtitlesController.h"
#include "game/ui/UIManager.h"
#include "support/Hospital.h"
#include "support/Pilot.h"

namespace Quorvale {
namespace {

class MechanismsTest : public Hospital {
 protected:
  using Hospital::Hospital;

  // Runs two steps after the move, so that whatever reacts to the player's position has had a
  // chance to do so before the test goes on.
  void StandAt(std::string_view mark) {
    Player().SetPosition(Mark(mark));
    game.Step(2);
  }
  // Access is granted before collecting, so a test can hand over an item wherever the player
  // stands and whatever the story has unlocked so far.
  void Give(std::string_view item) {
    game.Get<UniversalItemScript>(item).SetCanAccess(true);
    game.Get<UniversalItemScript>(item).CollectItem();
  }
  // Events counted in the same test share one total, and nothing here sets it back to zero. A test
  // that counts over several rounds must reset it itself, as the projector test does.
  void Count(Event<>& event) {
    event.Add(&listener, [this] { ++raised; });
  }

  Pilot pilot{game};
  Referent listener;
  int raised = 0;
};

// Taps go straight to OnTouch() here, so neither the player's position nor his aim matters. The
// first half checks the refusals, the second a swing that is turned round before it has ended.
TEST_F(MechanismsTest, ADoorObeysItsGatesAndReversesInMidSwing) {
  Resume();
  Door& door = game.Get<Door>("Store door");
  Text& line = *UIManager::Instance->PlayerDialog->Object().GetInChildren<Text>();
  const auto said = [](SubtitleType type) {
    return UIManager::Instance->subtitlesController->GetSubtitleText(type).value();
  };
  // The third row settles the order of the two gates: a door that is both locked and waiting for
  // an objective speaks of the objective.
  const struct {
    bool locked, waiting;
    SubtitleType refusal;
  } gates[] = {{true, false, SubtitleType::Door_ItsLocked},
               {false, true, SubtitleType::Door_Objective},
               {true, true, SubtitleType::Door_Objective}};
  for (const auto& [locked, waiting, refusal] : gates) {
    door.isLocked = locked;
    door.NeedToFinishObjective = waiting;
    line.text.clear();
    door.OnTouch();
    EXPECT_EQ(line.text, said(refusal)) << locked << waiting;
    // A refusal that is still running swallows further taps, for two seconds of real time.
    Time::SetScale(0);
    // Game time stands still, so only real time can end the refusal. At 1.9 s a tap is still
    // swallowed and leaves the cleared line empty; 0.15 s later, at 2.05 s, the next one is
    // answered.
    game.RunFor(1.9F);
    line.text.clear();
    door.OnTouch();
    EXPECT_EQ(line.text, "");
    game.RunFor(0.15F);
    door.OnTouch();
    EXPECT_EQ(line.text, said(refusal));
    Time::SetScale(1);
    // Outlasts the refusal just given, which would otherwise swallow the first tap of the next
    // row.
    game.RunFor(2.1F);
    EXPECT_FALSE(door.IsDoorOpen());
  }
  door.NeedToFinishObjective = false;

  // The door is locked again on purpose: it opens below only because access to all doors is
  // forced.
  door.isLocked = true;
  DoorsManager::Instance->SetForceAccessAllDoors(true);
  // Both events feed the same counter, so the 2 expected after the second tap is one opening plus
  // one closing.
  Count(door.OnDoorOpen);
  Count(door.OnDoorClose);
  door.OnTouch();
  game.RunFor(0.4F);
  const Quat halfWay = door.DoorRotator->LocalRotation();
  EXPECT_TRUE(door.DoorCollider->isTrigger);
  // The second tap falls 0.4 s into the swing. The leaf must turn back from where it is, so its
  // angle may differ by less than one degree from the one just read; a jump to either end would
  // show here.
  door.OnTouch();
  EXPECT_EQ(raised, 2) << "opened, and at once closed";
  EXPECT_LT(AngleBetween(door.DoorRotator->LocalRotation(), halfWay), 1);
  game.RunFor(1.6F);
  EXPECT_EQ(door.DoorRotator->LocalRotation(), Quat());
  EXPECT_FALSE(door.DoorCollider->isTrigger);
}

// Whichever way it swings, and however close he has come.
TEST_F(MechanismsTest, ADoorOpensToAPlayerWhoStandsAgainstItLookingAhead) {
  Resume();
  for (const char* name : {"Store door", "Office door", "Pharmacy door"}) {
    // The side is a sign along the door's forward axis. For side 1 he starts 1.2 in front of the
    // door and walks towards a point 5 behind it, so he presses against the leaf while looking
    // through it.
    for (const float side : {-1.0F, 1.0F}) {
      Door& door = game.Get<Door>(name);
      // The pass before may have left this door open, so it is shut and given 2 s to finish before
      // he is placed.
      door.SetDoorState(false);
      game.RunFor(2);
      const SceneObject& middle = door.Object();
      Player().SetPosition(middle.Position() + middle.Forward() * (side * 1.2F) - kUp * 1.5F);
      game.Step(2);
      const Vec3 ahead = middle.Position() - middle.Forward() * (side * 5) + kUp * 0.1F;
      for (int frame = 0; frame < 45; ++frame) {
        pilot.Aim(ahead);
        pilot.Move(ahead - View().Position());
        pilot.Frame();
      }
      // Guards the test itself: unless he really got within half a unit of the door, measured on
      // the floor plan, the tap below would prove nothing about standing close.
      ASSERT_LT(glm::length(Flattened(View().Position() - middle.Position())), 0.5F)
          << name << side;
      game.RunFor(1.1F);
      const bool wasOpen = door.open;
      game.Tap(Key::E);
      EXPECT_NE(door.open, wasOpen) << name << " from side " << side;
      game.RunFor(2);
    }
  }
}

TEST_F(MechanismsTest, TheDoubleDoorAndARoomsInteriorAnswerThePlayersComingAndGoing) {
  Resume();
  const SceneObject& leaf = *game.Get<DoorMan>("Lift lobby doors").Door1Obj;
  // Taken before the player comes near, as the reference for both the open angle and the return to
  // shut.
  const Quat shut = leaf.Rotation();
  Player().SetPosition({-2, 0, 1});
  game.RunFor(2.2F);
  EXPECT_NEAR(AngleBetween(leaf.Rotation(), shut), 95, 0.1F);

  const SceneObject& interior = game.Find("Laundry air/Interior");
  EXPECT_FALSE(interior.Active());
  // One move tests two things: he leaves the double door, which must swing shut again, and enters
  // the laundry, whose interior must switch on.
  StandAt("Laundry centre");
  game.RunFor(2.2F);
  EXPECT_TRUE(interior.Active());
  EXPECT_LT(AngleBetween(leaf.Rotation(), shut), 0.1F);
}

TEST_F(MechanismsTest, TheKeypadJudgesAsSoonAsEnoughIsTyped) {
  Resume();
  PinLock& lock = game.Get<PinLock>("Keypad");
  lock.passKey = "0172";
  constexpr Color kTyping{1, 1, 1, 1};
  constexpr Color kWrong{1, 0, 0, 1};
  // The code has four digits, so the fourth key triggers the verdict. X takes back the last digit:
  // 1, 2, X, 5 leaves 15. C clears the entry, so 1, 2, C, 3 leaves 3. After a wrong verdict the
  // next digit starts afresh, which is why 11119 shows only 9, while X leaves the verdict
  // standing.
  const struct {
    std::string keys;
    const char* display;
    Color color;
  } cases[] = {{"X", "", kTyping},
               {"12X5", "15", kTyping},
               {"12C3", "3", kTyping},
               {"1720", "!wrong!", kWrong},
               {"11119", "9", kTyping},
               {"1111X", "!wrong!", kWrong},
               {"0172", "correct", {0, 1, 0, 1}}};
  for (const auto& [keys, display, color] : cases) {
    // Opening must also empty the entry. If the 3 left by the third row stayed, 1720 would be
    // judged as 3172 after three keys and end up showing 0.
    lock.OpenUIPanel();
    for (const char key : keys) lock.WriteSomething(std::string(1, key));
    EXPECT_EQ(lock.PinShowTxt->text, display) << keys;
    EXPECT_EQ(lock.PinShowTxt->color, color) << keys;
  }
}

TEST_F(MechanismsTest, TheKeypadOpensToTheRightCodeAndClosesOnACatch) {
  Resume();
  PinLock& lock = game.Get<PinLock>("Keypad");
  StandAt("First ward centre");
  lock.SetCanUse(true);
  lock.ChangePassword();
  Count(lock.OnUnlock);
  pilot.EnterCode(lock, lock.Password + "2951");
  lock.OpenUIPanel();  // An impatient tap on the prompt, while the panel fades.
  // The unlock event comes late: not yet after these 0.9 s, but by 1.2 s. The extra opening above
  // must neither cancel it nor make it come twice.
  game.RunFor(0.9F);
  EXPECT_EQ(raised, 0) << "a second after the last key";
  game.RunFor(0.3F);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(lock.GreenLight->Active() && Pilot::InControl());

  lock.OpenUIPanel();
  EXPECT_FALSE(Pilot::InControl() || GameCanvas::Instance->CanInteract) << "the panel holds him";
  for (const char key : std::string("1111")) lock.WriteSomething(std::string(1, key));
  EXPECT_TRUE(lock.RedLight->Active() && !lock.GreenLight->Active()) << "a wrong code locks again";
  // Unlocking directly and then changing the code shows that a new code puts the red light back,
  // even on a lock that stood open.
  lock.Unlocked();
  lock.ChangePassword();
  EXPECT_TRUE(lock.RedLight->Active() && !lock.GreenLight->Active());
  EXPECT_EQ(lock.passKey, "2951");
  // Closed, it lets him go at once, and offers the prompt again once it has faded.
  lock.CloseUIPanel();
  EXPECT_TRUE(Pilot::InControl());
  // The prompt returns between 0.4 s and 0.6 s after closing, later than control does, so code
  // that closes the panel can't count on both at once.
  game.RunFor(0.4F);
  EXPECT_FALSE(GameCanvas::Instance->CanInteract);
  game.RunFor(0.2F);
  EXPECT_TRUE(GameCanvas::Instance->CanInteract);
  // Caught with the panel open, he must lose the panel and get his look back, yet the prompt stays
  // off because he has been caught.
  lock.OpenUIPanel();
  Director().CatchByDoctor();
  game.RunFor(1);
  EXPECT_FALSE(lock.MainCanvasGroup->Object().Active());
  EXPECT_FALSE(GameCanvas::Instance->CanInteract);
  EXPECT_TRUE(View().Get<TouchpadFPSLook>()->isStickRotation) << "the look is his again";
}

TEST_F(MechanismsTest, AfterACatchTheWardDoorSaysItIsLockedUntilTheKeypadHasItsNewCode) {
  Resume();
  Director().CatchByDoctor();
  game.RunFor(1);
  UIManager::Instance->RespawnBtnCE();
  game.RunFor(8);
  const Door& door = game.Get<Door>("First ward door");
  const PinLock& lock = game.Get<PinLock>("Keypad");
  Text& line = *UIManager::Instance->PlayerDialog->Object().GetInChildren<Text>();
  const auto locked =
      UIManager::Instance->subtitlesController->GetSubtitleText(SubtitleType::Door_ItsLocked);

  // Nearer to the keypad than to the door, as after a look at its code.
  Player().SetPosition({(door.Object().Position().x + lock.Object().Position().x) / 2 + 0.3F,
                        Player().Position().y, door.Object().Position().z - 1});
  // Each turn waits 2.1 s before its tap, since the refusal from the tap before would swallow an
  // earlier one. The second turn shows that the door keeps answering, and not the nearer keypad.
  for (int tap = 0; tap < 2; ++tap) {
    pilot.Face(door.Object().Position());
    game.RunFor(2.1F);
    line.text.clear();
    game.Tap(Key::E);
    EXPECT_EQ(line.text, locked) << "tap " << tap;
  }

  // The code is read from the lock only now, after the respawn, so it is the one then in force.
  // Entering it opens the door without a tap on the door itself.
  pilot.EnterCode(lock, lock.passKey);
  game.RunFor(1.5F);
  EXPECT_TRUE(door.open);
  pilot.Face(lock.Object().Position());
  game.RunFor(2.1F);
  // Once solved, the keypad must no longer be the prompt's target, even when he faces it.
  EXPECT_NE(game.Get<InteractablePanelUI>("Prompt").currentItemTransform, &lock.Object());
}

TEST_F(MechanismsTest, TheWirePanelKeepsTheBagAndTheMapShutAndClosesOnACatch) {
  Resume();
  auto& puzzle = game.Get<WireConnectPuzzle>("Wire puzzle");
  puzzle.OpenBtnCE();
  // Each key is tapped twice, because a bag or map that opened on the first tap and shut on the
  // second would hand control back to him while the wire panel is still open.
  for (const Key key : {Key::I, Key::M}) {
    game.Tap(key);
    game.Tap(key);
    EXPECT_FALSE(Pilot::InControl());
  }

  Director().CatchByDoctor();
  game.RunFor(1);
  EXPECT_FALSE(puzzle.MainUIGroup->Object().Active());
}

// Whatever a panel's close gives back, the failure panel has taken, and keeps until the respawn.
TEST_F(MechanismsTest, APanelThatClosesAsThePlayerIsCaughtGivesNothingBack) {
  // Both are looked up at the moment of use rather than held, since every row calls Resume()
  // before it touches them.
  const auto lock = [this] { return &game.Get<PinLock>("Keypad"); };
  const auto puzzle = [this] { return &game.Get<WireConnectPuzzle>("Wire puzzle"); };
  // The opening gets a second to settle. What follows runs without any time between: beforeCatch,
  // the catch, then afterCatch. A close made in beforeCatch is therefore still under way when the
  // catch comes, and one made in afterCatch starts when he has already been caught.
  const struct {
    const char* what;
    std::function<void()> opening, beforeCatch, afterCatch;
  } cases[] = {
      {"keypad closed", [&] { lock()->OpenUIPanel(); }, [&] { lock()->CloseUIPanel(); }, [] {}},
      {"keypad closed late", [&] { lock()->OpenUIPanel(); }, [] {},
       [&] { lock()->CloseUIPanel(); }},
      {"right code", [&] { lock()->OpenUIPanel(); },
       [&] {
         for (const char key : lock()->passKey) lock()->WriteSomething(std::string(1, key));
       },
       [] {}},
      {"wire panel", [&] { puzzle()->OpenBtnCE(); }, [] {}, [] {}},
      {"bag", [&] { game.Tap(Key::I); }, [] {}, [] {}},
      {"film", [] {}, [] {}, [&] { game.Get<ProjectorMan>("Projector").OnVideoFinish(); }},
  };
  for (const auto& [what, opening, beforeCatch, afterCatch] : cases) {
    Resume();
    opening();
    game.RunFor(1);
    beforeCatch();
    Director().CatchByDoctor();
    afterCatch();
    // Longer than the keypad's prompt delay of about half a second and its unlock delay of about
    // one, so a late callback that gives something back would have run by now.
    game.RunFor(2);
    EXPECT_FALSE(GameCanvas::Instance->CanInteract) << what;
    EXPECT_FALSE(UIManager::Instance->IsPlayUIGroupActive()) << what;
    EXPECT_FALSE(Director().BodyController->canMove) << what;
  }
  // The lock-out has to end as well: the respawn returns control, the prompt and the play screen
  // together.
  UIManager::Instance->RespawnBtnCE();
  game.RunFor(8);
  EXPECT_TRUE(Pilot::InControl() && GameCanvas::Instance->CanInteract);
  EXPECT_TRUE(UIManager::Instance->IsPlayUIGroupActive());
}

TEST_F(MechanismsTest, TheProjectorWantsTheTapeThenPowerAndHoldsItsPictureForEnglish) {
  for (const bool watched : {false, true}) {
    Resume();
    raised = 0;
    AudioManager2D::instance->SelectedCharacterIndex = 1;
    Service<Preferences>().SetInt("IsHospitalHistoryWatched", watched ? 1 : 0);
    ProjectorMan& projector = game.Get<ProjectorMan>("Projector");
    projector.SetCanAccess(true);
    Count(projector.OnVideoFinishEvent);
    // Four uses in order: without the tape nothing happens, with it the tape moves from the bag
    // into the projector, the third comes before the power is on, and only the fourth, after the
    // electric box, starts the film.
    pilot.Use(*projector.interact);
    EXPECT_FALSE(projector.HasVideoTape);
    Give("Video tape");
    pilot.Use(*projector.interact);
    EXPECT_FALSE(InventoryManager::Instance->HasItem(ItemType::VideoTape));
    pilot.Use(*projector.interact);
    pilot.Use(*projector.electricBox->interact);
    EXPECT_FALSE(projector.electricBox->CanAccessHandle ||
                 projector.electricBox->interact->IsAvailable());
    pilot.Use(*projector.interact);

    pilot.WaitUntil([&] { return projector.videoPlayer->IsPlaying(); }, 3, "the film");
    // The skip button below still follows the earlier value, so that choice is made before this
    // point. Clearing the entry lets the last check prove that the film's end writes it.
    Service<Preferences>().SetInt("IsHospitalHistoryWatched", 0);  // As though first seen now.
    const SceneObject& skip = UIManager::Instance->CutSceneVideoUI.ExtraSkipBtn->Object();
    // The picture runs for 2 s, waits 3 s for the English track, and may be skipped after 4 s
    // unless the film has never been seen.
    const struct {
      float at, shown;
      bool skippable;
    } moments[] = {
        {1.9F, 1.9F, false}, {3.9F, 2, false}, {4.2F, 2, true}, {4.9F, 2, true}, {6, 3, true}};
    float now = 0;
    for (const auto& [at, shown, skippable] : moments) {
      game.RunFor(at - now);
      now = at;
      EXPECT_NEAR(projector.videoPlayer->Elapsed(), shown, 0.1F) << at;
      EXPECT_EQ(pilot.CanPress(skip), skippable && watched) << at;
    }
    if (watched) pilot.Press(skip);  // A first viewing runs to its end.
    // Long enough for an unskipped film to end. Skipped or not, the finish event must come exactly
    // once.
    game.RunFor(60);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Pilot::InControl());
    EXPECT_EQ(Service<Preferences>().GetInt("IsHospitalHistoryWatched"), 1);
  }
}

TEST_F(MechanismsTest, TheLiftCarriesOnlyWhoStandsInItHalfWayThroughTheTrip) {
  Resume();
  ElevatorMan& lift = *ElevatorMan::Instance;
  const InteractCalling& call = *lift.AllLiftStations[0]->interact;
  std::vector<bool> carried;
  // Notes at every arrival whether the player was aboard, which gives one entry for each trip.
  lift.OnLiftReachAtStation.Add(&listener, [&] { carried.push_back(lift.isPlayerInLift); });
  Text& line = *UIManager::Instance->PlayerDialog->Object().GetInChildren<Text>();
  const auto said = [](SubtitleType type) {
    return UIManager::Instance->subtitlesController->GetSubtitleText(type).value();
  };
  int accesses = 0;
  lift.OnLiftAccess.Add(&listener, [&] { ++accesses; });
  std::vector<int> answers;
  lift.AllLiftStations[0]->OnAcess.Add(
      &listener, [&](Ref<FloorLiftStation> /*station*/, int state) { answers.push_back(state); });
  // The first row, with neither need nor power, tells the two buttons apart: the cabin checks
  // power first, the landing checks need first. Only the second row makes the landing report a
  // state, which is why a single kNoPower is expected afterwards.
  const struct {
    bool needed, power;
    SubtitleType cabin, landing;
  } refusals[] = {{false, false, SubtitleType::NoElectricity, SubtitleType::DontNeedItNow},
                  {true, false, SubtitleType::NoElectricity, SubtitleType::NoElectricity},
                  {false, true, SubtitleType::DontNeedItNow, SubtitleType::DontNeedItNow}};
  for (const auto& [needed, power, cabin, landing] : refusals) {
    lift.IsNeeded = needed;
    lift.SetHasElectcity(power);
    lift.LiftBtnCE();
    EXPECT_EQ(line.text, said(cabin)) << needed << power;
    lift.AllLiftStations[0]->CallBtnCE();
    EXPECT_EQ(line.text, said(landing)) << needed << power;
  }
  EXPECT_EQ(answers, std::vector{FloorLiftStation::kNoPower});
  lift.IsNeeded = true;
  lift.SetHasElectcity(true);
  StandAt("Lift lobby centre");
  const SceneObject* parent = Player().Parent();

  // Three trips: down empty, up again when called from the landing, and down with him inside. That
  // gives false, false, true. The margin of 1.5 s covers the arrival, which comes 1.3 s after the
  // travel time.
  lift.GoToFloor(lift.AllLiftStations[1]);
  game.RunFor(lift.TravelTime + 1.5F);
  pilot.Use(call);
  game.RunFor(lift.TravelTime + 4);
  pilot.Use(*lift.interact);
  game.RunFor(lift.TravelTime + 1.5F);
  EXPECT_EQ(carried, (std::vector{false, false, true}));
  EXPECT_EQ(accesses, 1);
  EXPECT_EQ(answers, (std::vector{FloorLiftStation::kNoPower, FloorLiftStation::kCalled}));
  EXPECT_NEAR(Player().Position().y, Mark("Lift landing -1 spot").y, 0.3F);
  // After the ride he must hang under the same parent as before it, or later moves of the lift
  // would carry him along.
  EXPECT_EQ(Player().Parent(), parent);
}

TEST_F(MechanismsTest, TheLiftLetsGoOfARiderWhoHasBeenTakenOutOfIt) {
  Resume();
  ElevatorMan& lift = *ElevatorMan::Instance;
  StandAt("Lift landing 0 spot");
  float arrival = 0;
  lift.OnLiftReachAtStation.Add(&listener, [&] { arrival = Time::Now(); });
  const float start = Time::Now();
  lift.GoToFloor(lift.AllLiftStations[1]);
  const FloorLiftStation& landing = *lift.AllLiftStations[0];
  EXPECT_TRUE(landing.DownArrow->ActiveSelf() && !landing.UpArrow->ActiveSelf())
      << "on the way down";
  // He counts as a rider only from the middle of the trip, so standing in the cabin at the start
  // isn't enough for the flag to be set.
  ASSERT_TRUE(game.RunUntil([&] { return lift.isPlayerInLift; }, lift.TravelTime));
  EXPECT_NEAR(Time::Now() - start, lift.TravelTime / 2, 0.05F) << "riders are taken half-way";

  // He is taken away while the lift is still moving. It must drop him as a rider, leave him where
  // he was put, and still arrive on time.
  StandAt("First ward centre");
  game.RunFor(1.5F);
  EXPECT_FALSE(lift.isPlayerInLift);
  EXPECT_LT(Distance(Player().Position(), Mark("First ward centre")), 1);
  ASSERT_TRUE(game.RunUntil([&] { return arrival > 0; }, lift.TravelTime));
  EXPECT_NEAR(arrival - start, lift.TravelTime + 1.3F, 0.05F);
}

class WirePuzzleTest : public MechanismsTest, public testing::WithParamInterface<bool> {
 protected:
  // GetParam() is static in GoogleTest, so it can be called here although the parameter interface
  // is a later base and not yet built.
  WirePuzzleTest() : MechanismsTest({.frameTime = 1.0F / 30, .touch = GetParam()}) {}
};

TEST_P(WirePuzzleTest, CompletesOnceAndOnlyWithTheSumInsideTheWindow) {
  Resume();
  auto& puzzle = game.Get<WireConnectPuzzle>("Wire puzzle");
  const auto throwLevers = [&] {
    // Lever C goes first, because A and B fall back without it. Levers already on are passed over,
    // since using one again would throw it off. The 5 s afterwards outlast any fall.
    for (const Ref<ElectricBox>& lever : {puzzle.SwitchC, puzzle.SwitchA, puzzle.SwitchB}) {
      if (!lever->isHandleOn) pilot.Use(*lever->interact);
    }
    game.RunFor(5);
  };
  const auto flipSwitch = [&] {
    puzzle.SwitchBtnCE();
    game.RunFor(1.6F);
  };
  StandAt("Motor room centre");
  puzzle.StartThis();
  Count(puzzle.OnPuzzleComplete);
  game.RunFor(1.5F);  // for the wattages
  pilot.ConnectWires(puzzle);
  EXPECT_EQ(puzzle.DesignTxt2->text, "ON");
  const int watts = puzzle.CurrentWatt;

  // Lever C has no handle yet, and A and B thrown without it fall back a second after both are on.
  puzzle.SwitchC->OnHandleClick();
  EXPECT_FALSE(puzzle.SwitchC->isHandleOn);
  // One list takes the changes of both levers in order of time, so the entry just before the first
  // "off" is the moment the second lever went on.
  std::vector<std::pair<bool, float>> changes;
  for (const Ref<ElectricBox>& lever : {puzzle.SwitchA, puzzle.SwitchB}) {
    lever->OnHandleChange.Add(&listener, [&](bool on) { changes.emplace_back(on, Time::Now()); });
    pilot.Use(*lever->interact);
    pilot.Wait(1.6F);  // till its throw has ended
  }
  game.RunFor(1.5F);
  const auto drop = std::ranges::find(changes, false, &std::pair<bool, float>::first);
  // Without this check a list with no fall, or one that starts with a fall, would make the lines
  // below read outside it.
  ASSERT_TRUE(drop != changes.begin() && drop != changes.end());
  EXPECT_NEAR(drop->second - std::prev(drop)->second, 1, 0.05F);
  EXPECT_FALSE(puzzle.SwitchA->isHandleOn || puzzle.SwitchB->isHandleOn);

  // With the handle in, they fall back all the same while the main switch is off, or while the sum
  // has left the window.
  Give("Lever handle");
  pilot.Use(*puzzle.SwitchCPutAndUse->interact);
  // The main switch was on, so this turns it off for the first attempt, and the next flip turns it
  // on again.
  flipSwitch();
  throwLevers();
  EXPECT_FALSE(puzzle.isOn || puzzle.isComplete || puzzle.SwitchA->isHandleOn);
  flipSwitch();
  // ChangeWatt() adds to the sum, so this brings it to 0 with the wires left in place. The main
  // switch stays on, lever C holds, and only A and B fall.
  puzzle.ChangeWatt(-watts);
  throwLevers();
  EXPECT_TRUE(puzzle.isOn && puzzle.SwitchC->isHandleOn);
  EXPECT_FALSE(puzzle.isComplete || puzzle.SwitchA->isHandleOn || puzzle.SwitchB->isHandleOn);

  // From 0 this lands one watt above the window. Overload throws the main switch off by itself, so
  // it has to be flipped again once the sum is back.
  puzzle.ChangeWatt(puzzle.MaxWatt + 1);
  EXPECT_EQ(puzzle.DesignTxt2->text, "overload");
  EXPECT_FALSE(puzzle.isOn);
  puzzle.ChangeWatt(watts - puzzle.CurrentWatt);
  flipSwitch();
  EXPECT_EQ(puzzle.DesignTxt2->text, "ON");
  throwLevers();
  // Sets a lever that is already on, to show that the finished puzzle doesn't announce itself a
  // second time.
  puzzle.SwitchA->SetHandle(true);
  EXPECT_EQ(raised, 1);
  pilot.Use(*puzzle.SwitchC->interact);  // Throwing one off drops none of the others.
  game.RunFor(2.6F);
  EXPECT_TRUE(puzzle.SwitchA->isHandleOn && puzzle.SwitchB->isHandleOn);
}

TEST_F(MechanismsTest, LeverCsSlotAsksForItsHandleUntilItTakesItOnce) {
  Resume();
  auto& slot = game.Get<ItemPutAndUse>("Lever C");
  Text& line = *UIManager::Instance->PlayerDialog->Object().GetInChildren<Text>();
  Count(slot.OnPutEvent);
  slot.SetAccessActive(true);
  for (int tap = 0; tap < 2; ++tap) {
    line.text.clear();
    // Zeroed before each tap, so that finding 240 afterwards proves this tap set it and not the
    // one before.
    HintManager::Instance->ShowHintAfter = 0;
    slot.OnClick();
    EXPECT_EQ(line.text, UIManager::Instance->subtitlesController->GetSubtitleText(
                             SubtitleType::NeedToFindLever));
    EXPECT_EQ(HintManager::Instance->ShowHintAfter, 240);
  }
  Give("Lever handle");
  line.text.clear();
  // The first use puts the handle in and the second must do nothing, so the event comes once and
  // no line is spoken.
  for (int tap = 0; tap < 2; ++tap) slot.interact->Interact();
  EXPECT_EQ(line.text, "") << "once put, it asks no more";
  EXPECT_FALSE(InventoryManager::Instance->HasItem(ItemType::SwitchLever));
  EXPECT_TRUE(slot.isItPut && slot.PutAndShow->Active());
  EXPECT_EQ(raised, 1);
}

TEST_F(MechanismsTest, TheWirePanelJudgesItsSumByTheEdgesOfTheWindow) {
  Resume();
  auto& puzzle = game.Get<WireConnectPuzzle>("Wire puzzle");
  // Turns a wanted total into the difference that ChangeWatt() expects.
  const auto sum = [&](int watts) { puzzle.ChangeWatt(watts - puzzle.CurrentWatt); };
  // With the switch off, both edges belong to the window: 4000 and 4500 show dashes, while 3999 is
  // too little and 4501 too much.
  const std::pair<int, const char*> off[] = {
      {3999, "OFF"}, {4000, "----"}, {4500, "----"}, {4501, "overload"}};
  for (const auto& [watts, status] : off) {
    sum(watts);
    EXPECT_EQ(puzzle.DesignTxt2->text, status) << watts;
  }
  const auto flipSwitch = [&] {
    puzzle.SwitchBtnCE();
    game.RunFor(1.6F);
  };
  // Whether the sum comes into the window or the switch is thrown on it.
  for (const int watts : {4000, 4500}) {
    sum(watts);
    flipSwitch();
    EXPECT_EQ(puzzle.DesignTxt2->text, "ON") << watts;
    flipSwitch();
    sum(0);
    flipSwitch();
    sum(watts);
    EXPECT_EQ(puzzle.DesignTxt2->text, "ON") << watts;
    flipSwitch();
  }

  puzzle.WattMoves = 0;
  puzzle.OpenBtnCE();
  sum(420);
  game.RunFor(1.6F);
  EXPECT_EQ(puzzle.wattText->text, "0420wh");

  // A wire counts its own dot's wattage, and taking it up again takes that away.
  sum(0);
  const WireConnector& dot = *puzzle.allDots[0];
  pilot.Drag(dot.Object(), puzzle.allDots[3]->Object());
  EXPECT_TRUE(dot.isConnected);
  EXPECT_EQ(puzzle.CurrentWatt, dot.GainValue);
  pilot.Drag(dot.Object(), dot.Object());
  EXPECT_FALSE(dot.isConnected) << "its own dot is no target";
  EXPECT_EQ(puzzle.CurrentWatt, 0);
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, WirePuzzleTest, testing::Bool());

// Each dot but the last draws from half to one and a half of an even share of what is left, and the
// last takes the rest, so that they add up to a total of up to 2,000 above the window's top.
TEST(WireWattagesTest, AreDrawnAroundAnEvenShareOfTheTotal) {
  Harness game;
  int lowest = std::numeric_limits<int>::max();
  int highest = 0;
  float narrowest = 1;
  float widest = 1;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::vector<int> values = WireConnectPuzzle::GenerateRandomWattValues(4000, 4500, 5);
    ASSERT_EQ(values.size(), 5U);
    const int total = std::accumulate(values.begin(), values.end(), 0);
    lowest = std::min(lowest, total);
    highest = std::max(highest, total);
    const int evenShare = total / 5;  // In whole watts, as the draw divides them.
    // Only the first value can be measured against the whole total; later dots draw from whatever
    // those before them have left.
    const float share = static_cast<float>(values[0]) / static_cast<float>(evenShare);
    narrowest = std::min(narrowest, share);
    widest = std::max(widest, share);
    EXPECT_TRUE(std::ranges::all_of(values, [](int value) { return value > 0; }));
  }
  // The outer bounds must hold for every draw. The inner ones, such as a highest total above 6400,
  // must be reached at some point in the 2,000 draws, so a range that has become too narrow fails
  // as well.
  EXPECT_GE(lowest, 4000);
  EXPECT_LE(highest, 6499);
  EXPECT_GT(highest, 6400);
  EXPECT_GE(narrowest, 0.5F);
  EXPECT_LT(narrowest, 0.52F);
  EXPECT_LE(widest, 1.5F);
  EXPECT_GT(widest, 1.48F);
  EXPECT_EQ(WireConnectPuzzle::GenerateRandomWattValues(4000, 4500, 1).size(), 1U);
}

TEST_F(MechanismsTest, StoredWattagesAreKeptUnlessTheyWouldBlockTheStory) {
  // With equal wattages the sum can only be a multiple of one value. Ten times 420 gives 4200, and
  // 4500 fits alone, but 2400 gives 2400 or 4800 and jumps over the window.
  const std::pair<int, bool> cases[] = {{420, true},   {4500, true}, {0, false},
                                        {-420, false}, {399, false}, {2400, false}};
  Resume();
  auto& puzzle = game.Get<WireConnectPuzzle>("Wire puzzle");
  // A first game draws the wattages 2 s in, and stores each under its dot's name.
  const auto written = [&] {
    return std::ranges::count_if(puzzle.allDots, [](const Ref<WireConnector>& dot) {
      return Service<Preferences>().Has(dot->Object().name);
    });
  };
  EXPECT_EQ(written(), 0);
  ASSERT_TRUE(game.RunUntil([&] { return written() > 0; }, 3));
  EXPECT_NEAR(Time::Now(Clock::Real), 2, 0.1F);
  for (const Ref<WireConnector>& dot : puzzle.allDots) {
    EXPECT_EQ(Service<Preferences>().GetInt(dot->Object().name), dot->GainValue);
    EXPECT_GT(dot->GainValue, 0);
  }
  // Writes the wattages, starts the puzzle again and waits past the draw at 2 s. It returns true
  // only if each dot but the first kept its value, both in play and in the store. The first is
  // left out because the last case gives it a different one.
  const auto store = [&](int first, int others) {
    for (const auto& dot : puzzle.allDots) {
      Service<Preferences>().SetInt(dot->Object().name, dot == puzzle.allDots[0] ? first : others);
    }
    puzzle.Start();
    game.RunFor(2.1F);
    return std::ranges::all_of(puzzle.allDots | std::views::drop(1), [&](const auto& dot) {
      return dot->GainValue == others &&
             Service<Preferences>().GetInt(dot->Object().name) == others;
    });
  };
  for (const auto& [watts, kept] : cases) EXPECT_EQ(store(watts, watts), kept) << watts;
  // The first dot alone would fit the window, so a check that stops there would keep these values.
  // Three of the others already come to 3,000,000,000, more than a 32-bit int can hold, so they
  // must be drawn anew.
  EXPECT_FALSE(store(4200, 1'000'000'000)) << "the sum would overflow";
}

}  // namespace
}  // namespace Quorvale
