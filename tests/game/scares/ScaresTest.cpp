/*
 * Sets off the hospital's frights by placing the player, raising events or calling a component,
 * then lets time run and reads back sounds, flags and life counts. Two tests build small scenes of
 * their own on a bare Harness; the others use the Hospital fixture and call Resume before anything
 * else. Timings are mostly checked in pairs, with one run that stops just short of the expected
 * moment and a short one that crosses it. The waits within a test therefore add up, and changing
 * one shifts the checks after it.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/level/Door.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/player/FirstPersonController.h"
#include "game/scares/DoctorInRoom.h"
#include "game/scares/JumpScareTypeA.h"
#include "game/scares/PlayerTriggerCallBack.h"
#include "game/scares/RainSFX.h"
#include "game/scares/TriggeredAnimation.h"
#include "game/scares/VoskaPrank1.h"
#include "game/scares/ZombieAttackAnimationMan.h"
#include "game/story/SavedProgress.h"
#include "game/ui/SubtitlesController.h"
#include "game/ui/UIManager.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using Scares = Hospital;

TEST(TriggerVolume, FiresEachSecondWhileThePlayerIsInItsTurnedAndScaledBox) {
  Harness game;
  // The volume's box is 4 long and scaled by 2 along its own x, which the quarter turn lays along
  // world z. It reaches 4 either way there but only 0.5 along world x, so an eye at z 3.9 is
  // inside and one at x 0.6 is outside.
  game.LoadYaml(R"(
    - include: core
    - {name: Eye, position: [0, 0, 3.9]}
    - {name: Volume, rotation: [0, 90, 0], scale: [2, 1, 1], PlayerTriggerCallBack: {Size: [4, 1, 1]}}
    - {name: Plain, CustomBoxCollider: {}}
    - {name: Crate, BoxCollider: {}}
    - {name: Body, tag: Player, BoxCollider: {}})");
  auto& volume = game.Get<PlayerTriggerCallBack>("Volume");
  int entries = 0;
  int anyEntries = 0;
  volume.OnPlayerEnterEvent.Add(&volume, [&] { ++entries; });
  volume.OnTriggerEnterEvent.Add(&volume, [&] { ++anyEntries; });
  const auto entriesIn3Seconds = [&] {
    entries = anyEntries = 0;
    // Polls come a second apart, so 3.1 s holds three of them with a little to spare.
    game.RunFor(3.1F);
    EXPECT_EQ(anyEntries, entries) << "a poll raises both";
    return entries;
  };
  // Started with no player set, the routine has to go on polling, because PlayerPOS is filled in
  // below without a second start.
  volume.StartCheckRoutine();
  EXPECT_EQ(entriesIn3Seconds(), 0) << "it knows of no player";

  volume.PlayerPOS = &game.Find("Eye");
  EXPECT_EQ(entriesIn3Seconds(), 3);
  volume.PlayerPOS->SetPosition({0.6, 0, 0});
  EXPECT_EQ(entriesIn3Seconds(), 0);

  volume.PlayerPOS->SetPosition({});
  volume.StopWhenTriggered = true;
  EXPECT_EQ(entriesIn3Seconds(), 1);

  // Switched off, it only waits, and fires again once it is back.
  volume.StopWhenTriggered = false;
  // The single entry ended the routine, so clearing the flag is not enough and polling has to be
  // started again.
  volume.StartCheckRoutine();
  volume.Object().SetActive(false);
  EXPECT_EQ(entriesIn3Seconds(), 0);
  volume.Object().SetActive(true);
  EXPECT_EQ(entriesIn3Seconds(), 3);
  volume.StopCheckRoutine();

  // Contacts: anything raises the general event, only the player his own.
  entries = anyEntries = 0;
  // The crate has no Player tag and the body has one, so two contacts give two general events and
  // one of the player's.
  volume.OnTriggerEnter(game.Get<BoxCollider>("Crate"));
  volume.OnTriggerEnter(game.Get<BoxCollider>("Body"));
  EXPECT_EQ(anyEntries, 2);
  EXPECT_EQ(entries, 1);

  // Faces, edges and corners belong to the box; a flat box is a plane and a negative one empty.
  auto& plain = game.Get<CustomBoxCollider>("Plain");
  SceneObject& eye = game.Find("Eye");
  struct Case {
    Vec3 size;
    Vec3 point;
    bool inside;
  };
  // Half of size 2 is 1, so x 1 lies on the face and 1.01 outside. With height 0 only y 0 is in,
  // and with height -2 even the centre is out.
  for (const auto& [size, point, inside] :
       {Case{{2, 2, 2}, {1, 1, 1}, true}, Case{{2, 2, 2}, {1, 0, 0}, true},
        Case{{2, 2, 2}, {1.01F, 0, 0}, false}, Case{{2, 0, 2}, {0.5F, 0, 0.5F}, true},
        Case{{2, 0, 2}, {0, 0.01F, 0}, false}, Case{{2, -2, 2}, {}, false}}) {
    plain.Size = size;
    eye.SetPosition(point);
    EXPECT_EQ(plain.IsInThisBox(eye), inside) << size.x << " " << size.y << " " << point.x;
  }
}

TEST(JumpScare, ShowsAndHidesOnItsTimesCountsOnlyFinishedRunsAndThenPutsItselfAway) {
  Harness game;
  game.LoadYaml(R"(
    - {name: Scare, JumpScareTypeA: {DelayStartTime: 0.8, JumpScareTime: 3.1}}
    - {name: Instant, JumpScareTypeA: {MaxCompleteCount: 2}}
    - {name: Spent, JumpScareTypeA: {MaxCompleteCount: 0}})");
  auto& scare = game.Get<JumpScareTypeA>("Scare");
  int starts = 0;
  int ends = 0;
  scare.OnStartEvent.Add(&scare, [&] { ++starts; });
  scare.OnEndEvent.Add(&scare, [&] { ++ends; });
  scare.StartJumpScare();
  // The waits add up to 0.75, 0.85, 3.85 and 3.95 s, on either side of the start at 0.8 s and of
  // the end 3.1 s later, at 3.9 s.
  game.RunFor(0.75F);
  EXPECT_EQ(starts, 0);
  game.RunFor(0.1F);
  EXPECT_EQ(starts, 1);
  game.RunFor(3);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(scare.CompleteCount, 0) << "a run counts when it ends";
  game.RunFor(0.1F);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scare.CompleteCount, 1);
  // One finished run uses this scare up, so the next call switches its object off instead of
  // starting another.
  scare.StartJumpScare();
  EXPECT_FALSE(scare.Object().Active());

  // With no times, a frame to start and one more to end; two runs at once both count.
  auto& instant = game.Get<JumpScareTypeA>("Instant");
  instant.StartJumpScare();
  // No run has finished yet, so the limit of 2 does not refuse this second call. The third call
  // finds the count at 2 and is refused.
  instant.StartJumpScare();
  game.Step();
  EXPECT_EQ(instant.CompleteCount, 0);
  game.Step();
  EXPECT_EQ(instant.CompleteCount, 2);
  instant.StartJumpScare();
  EXPECT_FALSE(instant.Object().Active());

  game.Get<JumpScareTypeA>("Spent").StartJumpScare();
  EXPECT_FALSE(game.Find("Spent").Active());
}

TEST_F(Scares, TheDollOnTheTrolleyStartlesAsOftenAsItsCountHoweverOftenThePlayerPasses) {
  Resume();
  auto& doll = game.Get<TriggeredAnimation>("Doll's trolley/Sitting doll");
  auto& trigger = game.Get<PlayerTriggerCallBack>("Trolley trigger");
  doll.Count = 2;
  int screams = 0;
  for (int pass = 0; pass < 4; ++pass) {
    // The sound is cut before each pass, or a scream still ringing from the last one would be
    // counted again.
    doll.audioSource->Stop();
    trigger.OnPlayerEnterEvent.Raise(nullptr);
    if (doll.audioSource->IsPlaying()) ++screams;
  }
  EXPECT_EQ(screams, 2);
}

TEST_F(Scares, TheTrapCatchesWhoeverOpensItsDoorAndStaysArmed) {
  Resume();
  Door& door = game.Get<Door>("Examination room door");
  DoctorInRoom& trap = game.Get<DoctorInRoom>("Trap");
  Player().SetPosition(Mark("Store centre"));
  game.RunFor(0.5F);
  EXPECT_TRUE(door.open);
  Player().SetPosition(Mark("Trap trigger spot"));
  ASSERT_TRUE(game.RunUntil([&] { return !trap.PlayerDetact1; }, 1));
  EXPECT_FALSE(door.isLocked);
  game.RunFor(0.9F);
  EXPECT_TRUE(door.open) << "the door shuts a second after he has gone in";
  game.RunFor(0.2F);
  EXPECT_FALSE(door.open);

  // He starts with three lives, so the rounds leave 2 and then 1. The second round succeeds only
  // if the first catch has left the trap armed.
  for (const int livesLeft : {2, 1}) {
    // First the player's own tap, then anyone else's opening.
    livesLeft == 2 ? door.Interact() : door.SetDoorState(true);
    ASSERT_TRUE(door.open);
    game.RunFor(3.4F);
    EXPECT_EQ(Director().totaLifes, livesLeft + 1) << "a second, then the charge";
    game.RunFor(0.2F);
    EXPECT_EQ(Director().totaLifes, livesLeft);

    // The respawn also shuts the door, which the next round relies on, since opening it is what
    // springs the trap.
    UIManager::Instance->GameFinishUI.ResapwnBtn->Click();
    EXPECT_FALSE(door.open);
    game.RunFor(8);
    EXPECT_LT(Distance(View().Position(), Mark("Wake-up spot")), 2) << "the camera is his again";
    EXPECT_TRUE(Director().BodyController->canMove);
  }
}

TEST_F(Scares, TheDollLeapsIntoTheMiddleOfTheViewOnItsSoundAndOnlyOnce) {
  Resume();
  VoskaPrank1& prank = *Director().Objective4Man.voskaPrank;
  int completions = 0;
  prank.OnPrankComplete.Add(&prank, [&] { ++completions; });
  float began = -1;
  prank.PlayerTrigger->OnPlayerEnterEvent.Add(&prank, [&] {
    // The trigger can raise its event again on later polls, and the sum below needs the time of
    // the first.
    if (began < 0) began = Time::Now(Clock::Real);
  });
  prank.EnableJumpScare();
  prank.EnableJumpScare();
  Player().SetPosition(Mark("Vent trigger spot") - kRight);
  game.Step(2);
  Player().SetPosition(Player().Position() + 0.5F * kForward);

  ASSERT_TRUE(game.RunUntil([&] { return prank.JumpScareAudio->IsPlaying(); }, 17));
  EXPECT_FALSE(Director().BodyController->canMove);
  game.RunFor(0.9F);
  const SceneObject& face = game.Find("Leaping doll/Head");
  EXPECT_TRUE(face.Active());
  EXPECT_LT(Distance(face.Position(), View().Position()), 0.7F);
  EXPECT_LT(AngleBetween(View().Forward(), face.Position() - View().Position()), 20);

  // Three seconds after the scream it is over, and he has his legs back once the camera has
  // turned and looked for as long as the clip lasts, which here is the same moment.
  const float lookEnds = began + 0.5F + prank.Object().Get<ClipPlayer>()->Length();
  // The sum is the moment of entry, 0.5 s for the camera's turn and the clip's length. Stopping
  // 0.1 s short and then running 0.2 s puts one check on either side of it.
  ASSERT_TRUE(game.RunUntil([&] { return Time::Now(Clock::Real) > lookEnds - 0.1F; }, 5));
  EXPECT_FALSE(Director().BodyController->canMove);
  EXPECT_EQ(completions, 0);
  game.RunFor(0.2F);
  EXPECT_TRUE(Director().BodyController->canMove);
  EXPECT_EQ(completions, 1);
  // Twenty seconds is more than the 17 allowed for the scream above, so a second run left over
  // from the double enabling would show here.
  game.RunFor(20);
  EXPECT_EQ(completions, 1);
}

TEST_F(Scares, TheEndPlaysOnlyForAPlayerWhoRodeDownAndResetsTheGameOnlyWhenItIsOver) {
  Resume();
  ZombieAttackAnimationMan& ending = game.Get<ZombieAttackAnimationMan>("Final scene");
  ElevatorMan& lift = *ElevatorMan::Instance;
  const auto station = [&](int floor) {
    // The result of the search is dereferenced directly, so the floor asked for must be one of the
    // lift's stations.
    return *std::ranges::find(lift.AllLiftStations, floor, &FloorLiftStation::floorNumber);
  };
  const auto checkpoint = [] {
    return Service<Preferences>().GetString(SavedProgress::kCheckpointKey);
  };
  const auto caption = [] {
    return UIManager::Instance->PlayerDialog->Object().GetInChildren<Text>()->text;
  };
  EXPECT_EQ(ending.BGM->clip, ending.ZombieAttackAudioHindi) << "Ravik's";
  ending.ToBeReady();
  struct Case {
    int floor;
    bool rider;
    bool caught;
    const char* what;
  };
  // Each case breaks exactly one of the three conditions: the right floor, a rider, and a player
  // who is not caught. The scene has been made ready beforehand, so nothing else holds it back.
  for (const auto& [floor, rider, caught, what] :
       {Case{0, true, false, "on the ground floor"}, Case{-1, false, false, "with no rider"},
        Case{-1, true, true, "while he is being caught"}}) {
    lift.isPlayerInLift = rider;
    Director().IsGameFinish = caught;
    lift.OnLiftReachAtStation.Raise(station(floor));
    game.Step();
    EXPECT_FALSE(ending.BGM->IsPlaying()) << what;
    EXPECT_TRUE(Director().BodyController->canMove) << what;
  }

  Director().IsGameFinish = false;
  lift.isPlayerInLift = true;
  lift.OnLiftReachAtStation.Raise(station(-1));
  EXPECT_TRUE(ending.BGM->IsPlaying());
  EXPECT_FALSE(Director().BodyController->canMove);
  const std::string deadBodies =
      UIManager::Instance->subtitlesController->GetSubtitleText(SubtitleType::DeadBodies).value();
  game.RunFor(6.9F);
  EXPECT_NE(caption(), deadBodies);
  game.RunFor(0.2F);
  EXPECT_EQ(caption(), deadBodies);
  // Ten seconds pass at scale 0 while game time stays at 7.1 s. It then reaches 12.4 and 12.6 s,
  // with the reset in between; counted in real time, the reset would already have come.
  Time::SetScale(0);
  game.RunFor(10);
  Time::SetScale(1);
  game.RunFor(5.3F);
  EXPECT_EQ(checkpoint(), "CheckPoint_1") << "a pause holds it, and he might yet quit";
  game.RunFor(0.2F);
  EXPECT_EQ(checkpoint(), SavedProgress::kNewGame);

  // The music is stopped by hand, so if it plays after the next arrival, that arrival must have
  // started it.
  ending.BGM->Stop();
  lift.OnLiftReachAtStation.Raise(station(-1));
  EXPECT_FALSE(ending.BGM->IsPlaying()) << "it plays once";
}

TEST_F(Scares, TheRainNumbersTheFloorsAndGrowsFainterFurtherDown) {
  Resume();
  const AudioSource& rain = game.Get<AudioSource>("Rain");
  // Starting from 1 means that even the top floor must already be quieter than full volume.
  float volumeAbove = 1;
  int floor = 0;
  for (const char* place : {"Upper hall centre", "Hall centre", "Morgue centre"}) {
    Player().SetPosition(Mark(place));
    game.RunFor(3.5F);
    EXPECT_EQ(RainSFX::Instance->WhichFloorObjectIs(Player()), floor) << place;
    // The floor number moves on only in this second check, so the body and the camera are held
    // against the same one.
    EXPECT_EQ(RainSFX::Instance->WhichFloorObjectIs(View()), floor++) << place;
    EXPECT_LT(rain.volume, volumeAbove) << place;
    volumeAbove = rain.volume;
  }
}

}  // namespace
}  // namespace Quorvale
