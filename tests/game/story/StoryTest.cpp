/*
 * Plays through the story's intro, objectives, checkpoints, catches and blood pressure, and checks
 * when each step takes effect. Tests enter through Begin, which is given a checkpoint name, or
 * through Resume. A further call within a test starts the game over, so references into the scene
 * are taken again after it. Steps are driven by calling the objectives' own methods or raising
 * their events, and the results are read from the Director, the other managers and the stored
 * preferences. Waits accumulate from the step that starts them, so a changed duration moves the
 * later checks too.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AudioManager2D.h"
#include "game/core/LodingScreen.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/HideSpotInteractable.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/level/PinLock.h"
#include "game/level/ProjectorMan.h"
#include "game/level/WireConnectPuzzle.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/scares/JumpScareTypeA.h"
#include "game/scares/PlayerTriggerCallBack.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/HeartBeatsMan.h"
#include "game/ui/HintManager.h"
#include "game/ui/UIManager.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using Story = Hospital;

TEST_F(Story, AnUnknownCheckpointStartsANewGameWhoseIntroMutesTheListenerWhileItPlays) {
  // The volume is stored before the game begins, so the value checked after the film can be told
  // from a default.
  Service<Preferences>().SetFloat("OverallVolume", 0.7F);
  Begin("CheckPoint_9");
  ASSERT_TRUE(game.RunUntil([] { return Director().CutScenePlayer->IsPlaying(); }, 3));
  EXPECT_EQ(Service<Audio>().masterVolume, 0);

  ASSERT_TRUE(game.RunUntil([] { return !Director().CutScenePlayer->IsPlaying(); }, 60));
  EXPECT_EQ(Service<Audio>().masterVolume, 0.7F);
  EXPECT_EQ(Service<Preferences>().GetInt("IsIntroWatched"), 1);

  // Objective 1 starts about 20 s after the film ends: it has not begun at 19.5 s and has at 20.5
  // s.
  game.RunFor(19.5F);
  EXPECT_EQ(Director().CurrentObjective, 0);
  game.RunFor(1);
  EXPECT_EQ(Director().CurrentObjective, 1);
  EXPECT_TRUE(Director().UIMan->GameFinishUI.PcControlesPanel->ActiveSelf()) << "keys' help";
  EXPECT_TRUE(TouchpadFPSLook::Instance->isStickToController);
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kLow);
}

TEST_F(Story, LeavingDuringTheIntroGivesTheSoundBackAndDoesNotCountItAsWatched) {
  Begin("new game");
  ASSERT_TRUE(game.RunUntil([] { return Service<Audio>().masterVolume == 0; }, 3));
  game.RunFor(10);
  // Loading an empty scene stands for leaving. The film never reaches its end, so the sound has to
  // come back as the old scene goes.
  game.LoadYaml("[]");
  EXPECT_GT(Service<Audio>().masterVolume, 0);
  EXPECT_EQ(Service<Preferences>().GetInt("IsIntroWatched"), 0);
}

TEST_F(Story, TheIntroCanBeSkippedThreeSecondsInOnlyOnceItHasBeenWatched) {
  // A stored 2 shows that only the value 1 counts as watched. The case with the offer has to come
  // last, because the checks after the loop go on with its scene and its visible button.
  for (const auto& [watched, offered] : {std::pair{0, false}, {2, false}, {1, true}}) {
    Service<Preferences>().SetInt("IsIntroWatched", watched);
    Begin("new game");
    // Black for a second, then silence for a second more, and the film.
    game.RunFor(0.9F);
    EXPECT_GT(Service<Audio>().masterVolume, 0);
    game.RunFor(0.2F);
    EXPECT_EQ(Service<Audio>().masterVolume, 0);
    // This makes 1.9 s since the start, just short of the film; the run after it allows the few
    // frames around 2 s.
    game.RunFor(0.8F);
    EXPECT_FALSE(Director().CutScenePlayer->IsPlaying());
    ASSERT_TRUE(game.RunUntil([] { return Director().CutScenePlayer->IsPlaying(); }, 0.3F));
    const SceneObject& skip = Director().UIMan->CutSceneVideoUI.SkipCG->Object();
    Time::SetScale(0);  // The offer counts real time, so a pause does not hold it back.
    game.RunFor(2.9F);
    EXPECT_FALSE(skip.Active()) << watched;
    game.RunFor(0.2F);
    EXPECT_EQ(skip.Active(), offered) << watched;
    Time::SetScale(1);
  }

  // The button fades in over a second; skipping hides it at once and fades the film's panel out.
  const CutSceneVideoUIDS& film = Director().UIMan->CutSceneVideoUI;
  // The button appeared about 0.1 s before the last check, so 0.4 s more brings it to about the
  // middle of its fade.
  game.RunFor(0.4F);
  EXPECT_NEAR(film.SkipCG->alpha, 0.5F, 0.1F);
  film.SkipBtn->OnClick.Raise();
  EXPECT_FALSE(film.SkipCG->Object().Active());
  game.RunFor(0.5F);
  EXPECT_NEAR(film.MainCG->alpha, 0.5F, 0.1F);
}

// Each objective follows the last after its own pause, counted in game time from the completion.
TEST_F(Story, TheObjectivesFollowEachOtherAfterTheirPauses) {
  const auto objective = [] { return Director().CurrentObjective; };
  const auto banner = [&] { return game.Find("Objective banner").Active(); };
  Begin("new game");
  Objective1& first = Director().Objective1Man;
  // The list holds pointers, so the ticks land on the objective's own entries and not on copies.
  for (ItemCheckData* line :
       {&first.MedikitItem, &first.MedicineItem, &first.TorchData, &first.ReportFileData}) {
    line->isDone = true;
  }
  first.CompleteObjective();
  // Objective 3 follows objective 1 after one second, checked at 0.9 and 1.1 s.
  game.RunFor(0.9F);
  EXPECT_NE(objective(), 3);
  game.RunFor(0.2F);
  EXPECT_EQ(objective(), 3);

  // The checkpoint is stored as objective 5 starts, and leaving before then keeps the old value.
  const auto checkpoint = [] {
    return Service<Preferences>().GetString(SavedProgress::kCheckpointKey);
  };
  Director().Objective4Man.CompleteObjective();
  game.RunFor(2.9F);
  EXPECT_EQ(checkpoint(), "new game");
  game.RunFor(0.2F);
  EXPECT_EQ(objective(), 5);
  EXPECT_EQ(checkpoint(), "CheckPoint_1");
  EXPECT_EQ(game.Find("Dialog line").GetInChildren<Text>()->text, "Check Point Saved");
  // With the 3.1 s already run this makes 4.8 s since objective 4 ended, and the next wait makes
  // 5.0 s.
  game.RunFor(1.7F);
  EXPECT_FALSE(banner());
  game.RunFor(0.2F);
  EXPECT_TRUE(banner()) << "objective 4's, 5 s after it ended";

  // The stored value is put back first, or the checkpoint left by the part above would hide
  // whether this run writes one.
  Service<Preferences>().SetString(SavedProgress::kCheckpointKey, "new game");
  Begin("new game");
  Director().Objective4Man.CompleteObjective();
  // Leaving at 2.9 s is just before objective 5 would start, and so before anything is stored.
  game.RunFor(2.9F);
  game.LoadYaml("[]");
  EXPECT_EQ(checkpoint(), "new game");

  Resume();
  // With the Doctor switched off, he cannot catch the player during the waits.
  game.Find("Doctor").SetActive(false);
  Director().Objective5Man.CompleteObjective();
  // From completion the checks fall at 1.9, 2.1, 5.9, 6.1, 7.9 and 8.1 s. The banner shows from 2
  // to 6 s, and objective 6 starts at 8 s.
  game.RunFor(1.9F);
  EXPECT_FALSE(banner());
  game.RunFor(0.2F);
  EXPECT_TRUE(banner());
  game.RunFor(3.8F);
  EXPECT_TRUE(banner()) << "for 4 s";
  game.RunFor(0.2F);
  EXPECT_FALSE(banner());
  game.RunFor(1.8F);
  EXPECT_EQ(objective(), 5);
  game.RunFor(0.2F);
  EXPECT_EQ(objective(), 6);
}

TEST_F(Story, AResumedGameHasTheFirstRoomsBehindItAndStandsAtTheCheckpoint) {
  Resume();
  const PlaySceneManager& director = Director();
  EXPECT_TRUE(director.Objective1Man.isFinish && director.Objective3Man.isFinish &&
              director.Objective4Man.isFinish);
  const InventoryManager& bag = *InventoryManager::Instance;
  for (const ItemType type : {ItemType::MedKit, ItemType::BPMedicine, ItemType::ReportPad}) {
    EXPECT_TRUE(bag.HasItem(type)) << static_cast<int>(type);
  }
  EXPECT_FALSE(director.Objective3Man.RoomDoor->isLocked);
  EXPECT_TRUE(director.Objective3Man.pinLock->GreenLight->ActiveSelf());
  EXPECT_LT(Distance(Player().Position(), director.Objective5Man.ChecPointLocation->Position()),
            0.3F);
  EXPECT_EQ(game.Find("Dialog line").GetInChildren<Text>()->text,
            "Started from previous checkpoint");
  // The line is at full strength 9.3 s after Resume returns and gone by 10.6 s, which leaves room
  // for a fade around the ten seconds.
  game.RunFor(9.3F);
  EXPECT_EQ(UIManager::Instance->PlayerDialog->alpha, 1) << "for 10 s";
  game.RunFor(1.3F);
  EXPECT_EQ(UIManager::Instance->PlayerDialog->alpha, 0);
}

// Six resumes in ten count the vent prank as played, which lets Pari out; the rest arm it.
TEST_F(Story, AResumeCountsTheVentPrankAsPlayedSixTimesInTen) {
  int played = 0;
  constexpr int kResumes = 40;
  for (int resume = 0; resume < kResumes; ++resume) {
    // Begin is used here instead of Resume because the listener below must be in place before
    // objective 5 is reached, or a completion counted on the way would be missed.
    Begin("CheckPoint_1");
    VoskaPrank1& prank = *Director().Objective4Man.voskaPrank;
    bool told = false;
    prank.OnPrankComplete.Add(&prank, [&] { told = true; });
    ASSERT_TRUE(game.RunUntil([] { return Director().CurrentObjective == 5; }, 2));
    // Exactly one of the two must hold: either the completion was raised, or the prank's object is
    // active and waiting.
    EXPECT_NE(told, prank.Object().ActiveSelf()) << "either played or armed";
    played += told ? 1 : 0;
  }
  // Forty resumes at six in ten give 24, and 20 to 28 are accepted.
  EXPECT_NEAR(played, kResumes * 0.6F, 4);
}

// The Doctor's visit to the locked room, step by step in game time.
TEST_F(Story, TheDoctorKnocksAndLooksInWhileThePlayerHides) {
  for (const int character : {1, 0}) {
    Resume();
    AudioManager2D::instance->SelectedCharacterIndex = character;
    Objective5& fifth = Director().Objective5Man;
    EXPECT_FALSE(fifth.IlvaneRoomDoor->NeedToFinishObjective) << "the room opens for the player";
    fifth.OnIlvaneRoomEnter();
    fifth.OnDoorKnock();
    EXPECT_TRUE(fifth.DoorKnock->IsPlaying());
    const auto state = [] { return HeartBeatsMan::Instance->currentState; };
    // The pressure rises 3 s after the knock, so the checks stand at 2.9 and 3.1 s.
    game.RunFor(2.9F);
    EXPECT_NE(state(), BloodPressure::kRaised);
    game.RunFor(0.2F);
    EXPECT_EQ(state(), BloodPressure::kRaised);

    int calls = 0;
    fifth.OnDoctorCall.Add(&fifth.IlvaneRoomDoor.Get()->Object(), [&] { ++calls; });
    const SceneObject& comeOut = *GameCanvas::Instance->Button_HideOut;
    fifth.LockerHideItem->Hide();
    game.Step();
    EXPECT_FALSE(comeOut.ActiveSelf());
    // The Doctor calls 1.5 s after the player hides; this check comes about 0.1 s before that and
    // the next about 0.1 s after.
    game.RunFor(1.4F);
    EXPECT_EQ(calls, 0);
    game.RunFor(0.2F);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fifth.IlvaneRoomDoor->open);
    const auto& line = character == 0 ? fifth.DoctorDialogueClip : fifth.DoctorDialogueClipEnglish;
    EXPECT_EQ(fifth.DoorKnock->clip, line) << "the Doctor speaks the player's language";
    // About 0.1 s of the stay has already passed since the call, so this wait ends some 0.1 s
    // before KeepPlayerHide is over and the next one crosses it.
    game.RunFor(fifth.KeepPlayerHide - 0.2F);
    EXPECT_TRUE(fifth.IlvaneRoomDoor->open);
    game.RunFor(0.2F);
    EXPECT_FALSE(fifth.IlvaneRoomDoor->open);
    // The door has been shut for about 0.1 s, so these waits reach 1.3 and 1.7 s, on either side
    // of the 1.5 s.
    game.RunFor(1.2F);
    EXPECT_FALSE(comeOut.ActiveSelf());
    game.RunFor(0.4F);
    EXPECT_TRUE(comeOut.ActiveSelf()) << "1.5 s after the door has shut";

    bool released = false;
    QuorvaleGameEvents::onDoctorTrigger.Add(&fifth.IlvaneRoomDoor.Get()->Object(),
                                            [&] { released = true; });
    // The second use of the locker brings him out again, which calms him and finishes the
    // objective.
    fifth.LockerHideItem->Hide();
    EXPECT_EQ(state(), BloodPressure::kNormal);
    EXPECT_TRUE(fifth.isFinish && released);
  }
}

// Objective 6 sends the player to the motor room only when the lift has no power.
TEST_F(Story, TheSixthObjectiveSendsThePlayerToTheMotorRoomWhenTheLiftIsDead) {
  Resume();
  game.Find("Doctor").SetActive(false);
  Objective6& sixth = Director().Objective6Man;
  // The door and the puzzle are first put in the opposite state, so that the checks below show
  // what StartObjective itself changes.
  sixth.OperationDoor->isLocked = true;
  sixth.WirePuzzle->CanAccess = false;
  sixth.StartObjective();
  EXPECT_FALSE(sixth.OperationDoor->isLocked);
  EXPECT_TRUE(sixth.WirePuzzle->CanAccess && sixth.Elevator->IsNeeded);

  const Ref<FloorLiftStation> landing = sixth.Elevator->AllLiftStations.at(0);
  sixth.OnElevatorAccess(landing, 0);
  // Ten seconds outlast the 9 s delay tested below, so an unlocking that was merely late would be
  // noticed.
  game.RunFor(10);
  EXPECT_TRUE(sixth.MotorRoomDoor->isLocked) << "a lift with power needs no mending";

  sixth.OnElevatorAccess(landing, FloorLiftStation::kNoPower);
  game.RunFor(8.9F);
  EXPECT_TRUE(sixth.MotorRoomDoor->isLocked);
  game.RunFor(0.2F);
  EXPECT_FALSE(sixth.MotorRoomDoor->isLocked || sixth.MotorRoomDoor->NeedToFinishObjective);
  EXPECT_TRUE(sixth.SwitchHandleItem->IsNeeded);
  const SceneObject& hint = HintManager::Instance->HintBtn->Object();
  // Counted from the refusal, the 9.1 s already run and these 285 make 294.1 s, and the next 6.2
  // make 300.3 s, just past five minutes.
  game.RunFor(285);
  EXPECT_FALSE(hint.Active());
  game.RunFor(6.2F);
  EXPECT_TRUE(hint.Active()) << "five minutes after the lift refused";

  sixth.WirePuzzleFinish();
  EXPECT_TRUE(sixth.DoctorActive && sixth.Elevator->HasElecticity);
}

TEST_F(Story, APlayerWhoSlipsOutOfIlvanesRoomCanGetBackIn) {
  Resume();
  Door& door = *Director().Objective5Man.IlvaneRoomDoor;
  const Vec3 inside = Mark("Ilvane doctor end spot");
  Player().SetPosition(inside);
  game.RunFor(1.2F);
  door.Interact();
  // The opening checked below would prove nothing if the door already stood open, so the test
  // stops here in that case.
  ASSERT_FALSE(door.open);

  Player().SetPosition(Mark("Ilvane doctor start spot"));
  game.RunFor(2);
  door.Interact();
  EXPECT_TRUE(door.open);

  Player().SetPosition(inside);
  game.RunFor(2);
  // From outside the same tap opened the door. Once it has shut behind him, a tap from inside must
  // leave it shut.
  door.Interact();
  EXPECT_FALSE(door.open) << "it shuts behind him again, and holds";
}

TEST_F(Story, ACollapseCostsOneLifeAndTheLastEndsTheGame) {
  Resume();
  const auto collapse = [&] {
    HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kCollapse);
    game.RunFor(5);
  };
  collapse();
  EXPECT_EQ(Director().totaLifes, 2);

  UIManager::Instance->GameFinishUI.ResapwnBtn->Click();
  game.RunFor(8);
  EXPECT_FALSE(Director().IsGameFinish);
  EXPECT_LT(Distance(Player().Position(), Mark("Wake-up spot")), 0.3F);
  EXPECT_TRUE(Director().Objective3Man.RoomDoor->isLocked);
  EXPECT_TRUE(game.Find("Respawn clue").Active()) << "or the new code could not be learnt";

  // The count is set to the last life directly, which saves playing through another catch and
  // wake-up.
  Director().totaLifes = 1;
  collapse();
  EXPECT_EQ(Director().totaLifes, 0);
  EXPECT_TRUE(Director().CutScenePlayer->IsPlaying());
  EXPECT_EQ(Service<Preferences>().GetString(SavedProgress::kCheckpointKey), "new game");
}

TEST_F(Story, TheWakeUpAfterACatchKeepsItsTimes) {
  const auto catchAndWake = [&](int livesLeft) {
    Resume();
    // The count is set one higher than wanted, because the first of the two catches takes one life
    // and the second none.
    Director().totaLifes = livesLeft + 1;
    Director().CatchByDoctor();
    Director().CatchByDoctor();
    EXPECT_EQ(Director().totaLifes, livesLeft) << "a second blow costs nothing";
    game.RunFor(0.5F);
    // Sprinting is switched on after the catch, so that the click has something to clear.
    Director().BodyController->isSprinting = true;
    UIManager::Instance->GameFinishUI.ResapwnBtn->Click();
    EXPECT_FALSE(Director().BodyController->isSprinting);
  };
  // Caught and left lying: half his health goes, rounded down, and 4 s later his body is back.
  Resume();
  HeroPlayerScript::Instance->Health = 45;
  Director().CatchByDoctor();
  // Half of 45 rounded down is 22, which leaves 23.
  EXPECT_EQ(HeroPlayerScript::Instance->Health, 23);
  game.RunFor(3.9F);
  EXPECT_GT(Distance(Player().Position(), Mark("Wake-up spot")), 1);
  game.RunFor(0.2F);
  EXPECT_LT(Distance(Player().Position(), Mark("Wake-up spot")), 0.3F);

  catchAndWake(2);
  const CanvasGroup& black = *LodingScreen::Instance->BlankScreen;
  const AudioSource& voice = *AudioManager2D::instance->BBS_VoiceOver_AudioSource;
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kVeryLow);
  // Times from here on run from the click inside catchAndWake: black is half in at 0.5 s, full at
  // 3.9 s, and the wake-up clip plays by 4.1 s.
  game.RunFor(0.5F);
  EXPECT_NEAR(black.alpha, 0.5F, 0.08F) << "black over 1 s";
  game.RunFor(3.4F);
  EXPECT_EQ(black.alpha, 1);
  EXPECT_FALSE(Director().CameraAnimations->IsPlaying("Again Wakeup"));
  game.RunFor(0.2F);
  EXPECT_TRUE(Director().CameraAnimations->IsPlaying("Again Wakeup"));
  // Now 4.9 s after the click, the fade back is about 0.9 s into its 2 s, so alpha is near 0.55
  // and inside the tolerance.
  game.RunFor(0.8F);
  EXPECT_NEAR(black.alpha, 0.5F, 0.08F) << "and back over 2 s";
  EXPECT_FALSE(voice.IsPlaying());
  // The voice starts at 5 s, between the checks at 4.9 and 5.1 s.
  game.RunFor(0.2F);
  EXPECT_TRUE(voice.IsPlaying());
  // At 7.4 s he still counts as caught, so a new blow takes no life. The state clears before 7.6
  // s, and from then on he can be caught again.
  game.RunFor(2.3F);
  Director().CatchByDoctor();
  EXPECT_EQ(Director().totaLifes, 2);
  EXPECT_TRUE(Director().IsGameFinish);
  game.RunFor(0.2F);
  EXPECT_FALSE(Director().IsGameFinish);

  // The line that counts the lives left, if any.
  for (const auto& [livesLeft, line] :
       {std::pair{3, ""}, {1, "one-life-hi"}, {2, "two-lives-hi"}}) {
    catchAndWake(livesLeft);
    // This is just past the 5 s at which the voice starts. With three lives left nothing is
    // spoken, which the check reads as an empty name.
    game.RunFor(5.1F);
    // The speaker is looked up inside the loop because catchAndWake resumes the game each time.
    const AudioSource& speaker = *AudioManager2D::instance->BBS_VoiceOver_AudioSource;
    EXPECT_EQ(speaker.IsPlaying() ? speaker.clip->Name() : "", line);
  }
}

TEST_F(Story, TheSecondCharactersGameOverFilmIsSilentUnderHisTwoLines) {
  Resume();
  AudioManager2D::instance->SelectedCharacterIndex = 1;
  Director().totaLifes = 1;
  Director().CatchByDoctor();
  EXPECT_FALSE(Director().CutScenePlayer->soundEnabled);
  const AudioSource& voice = *AudioManager2D::instance->BBS_VoiceOver_AudioSource;
  const auto speaking = [&] { return voice.IsPlaying() ? voice.clip->Name() : ""; };
  // The waits add up to 2.4, 2.6, 8.4 and 8.6 s from the catch, so the first line begins near 2.5
  // s and the second about 6 s later.
  for (const auto& [seconds, line] : {std::pair{2.4F, ""},
                                      {0.2F, "last-operation-first-en"},
                                      {5.8F, "last-operation-first-en"},
                                      {0.2F, "last-operation-second-en"}}) {
    game.RunFor(seconds);
    EXPECT_EQ(speaking(), line);
  }
}

// Objective 1 ends when all four of its lines are ticked, in any order, and a repeat ticks nothing.
TEST_F(Story, TheFirstObjectiveWantsAllFourThingsInAnyOrder) {
  Begin("new game");
  Objective1& first = Director().Objective1Man;
  first.StartObjective1();
  const auto use = [&](ItemType type) { first.VerifyItemsOnUse(type); };
  const auto pick = [&](const char* item) {
    first.VerifyItemsOnPickUp(&game.Get<PickableItemBase>(item));
  };
  use(ItemType::MedKit);
  // The kit is used twice here and picked up once further down, yet ticks a single line. Five
  // calls thus tick only three lines, and counting calls instead would end the objective too
  // early.
  use(ItemType::MedKit);
  pick("Torch");
  const AudioSource& voice = *AudioManager2D::instance->BBS_VoiceOver_AudioSource;
  EXPECT_EQ(voice.clip->Name(), "torch-found-hi");
  use(ItemType::BPMedicine);
  pick("Medical kit");
  EXPECT_FALSE(first.isFinish) << "the report pad is still wanted";
  pick("Report pad");
  EXPECT_TRUE(first.isFinish);
}

// Objective 3 locks the first room's door behind a usable keypad, and sets Pari behind it in about
// half the runs.
TEST_F(Story, TheThirdObjectiveLocksTheRoomAndHalfTheTimePariWaitsOutside) {
  int waiting = 0;
  constexpr int kRuns = 30;
  for (int run = 0; run < kRuns; ++run) {
    Begin("new game");
    Objective3& third = Director().Objective3Man;
    // The door is unlocked first, so that the lock seen below can only come from StartObjective.
    third.RoomDoor->isLocked = false;
    third.StartObjective();
    EXPECT_TRUE(third.RoomDoor->isLocked);
    EXPECT_TRUE(third.pinLock->CanUseThis);
    EXPECT_TRUE(third.ChairJumpScare->IsRunning) << "the wheelchair waits for him";
    waiting += third.PariAppearAtDoor->Object().ActiveSelf() ? 1 : 0;
  }
  // Half of thirty runs is 15, and 11 to 19 are accepted.
  EXPECT_NEAR(waiting, kRuns / 2.0F, 4);

  // The code opens the door and the next objective starts; from then on a catch locks it again.
  Objective3& done = Director().Objective3Man;
  done.pinLock->OnUnlock.Raise();
  EXPECT_TRUE(done.isFinish && done.RoomDoor->open && Director().CurrentObjective == 4);
  UIManager::Instance->OnRespawnEvent.Raise();
  EXPECT_TRUE(done.RoomDoor->isLocked);

  // After a catch the room is locked again with the other code, which only opens the door; Pari
  // may wait there again only once the vent prank has played.
  Resume();
  Objective3& third = Director().Objective3Man;
  // The code is copied, since a respawn changes passKey and a reference would follow the change.
  const std::string firstCode = third.pinLock->passKey;
  for (const bool prankPlayed : {false, true}) {
    Director().Objective4Man.voskaPrank->isComplete = prankPlayed;
    int armed = 0;
    // Whether Pari waits is a matter of chance, so ten respawns are tried and only whether it
    // happened at all is compared.
    for (int respawn = 0; respawn < 10; ++respawn) {
      // She is put away before each respawn, or one appearance would be counted in every later
      // round.
      third.PariAppearAtDoor->Object().SetActive(false);
      third.OnRespawn3();
      armed += third.PariAppearAtDoor->Object().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(armed > 0, prankPlayed);
  }
  EXPECT_NE(third.pinLock->passKey, firstCode);
  EXPECT_TRUE(third.RoomDoor->isLocked && !third.RoomDoor->open);
  third.pinLock->OnUnlock.Raise();
  EXPECT_TRUE(!third.RoomDoor->isLocked && third.RoomDoor->open);
}

// Objective 4 wants the tape, and offers the projector, only once the projector room has opened.
TEST_F(Story, TheFourthObjectiveWantsTheTapeOnceTheProjectorRoomIsOpen) {
  Resume();
  Objective4& fourth = Director().Objective4Man;
  // A resumed game has this objective finished already, so its flags are taken back before it is
  // started again.
  fourth.isFinish = false;
  fourth.VideoTapeItem->IsNeeded = false;
  fourth.projector->SetCanAccess(false);
  fourth.StartObjective();
  EXPECT_FALSE(fourth.VideoTapeItem->IsNeeded || fourth.projector->CanAccess);
  fourth.MentalRoomDoor->OnDoorOpen.Raise();
  EXPECT_TRUE(fourth.VideoTapeItem->IsNeeded && fourth.projector->CanAccess);
  const SceneObject& hint = HintManager::Instance->HintBtn->Object();
  // The hint is due 180 s after the room opens; these waits reach 174.9 and 180.1 s.
  game.RunFor(174.9F);
  EXPECT_FALSE(hint.Active());
  game.RunFor(5.2F);
  EXPECT_TRUE(hint.Active()) << "three minutes on";

  // The player meets the vent prank before his first catch unless Pari met him at the door, and
  // then after it.
  for (const int pariSeen : {0, 1}) {
    Resume();
    Objective4& again = Director().Objective4Man;
    // CompleteCount stands for whether Pari's scare at the door has run. With 0 the objective's
    // completion arms the prank, and with 1 the respawn does.
    Director().Objective3Man.PariAppearAtDoor->CompleteCount = pariSeen;
    SceneObject& prank = again.voskaPrank->Object();
    again.isFinish = false;
    again.CompleteObjective();
    EXPECT_EQ(prank.ActiveSelf(), pariSeen == 0);
    // The object is switched off between the steps, so that each check shows what that one call
    // did.
    prank.SetActive(false);
    again.OnRespawn4();
    EXPECT_EQ(prank.ActiveSelf(), pariSeen == 1);
    prank.SetActive(false);
    // Once it is marked complete, a respawn must not arm it again, even in the case where it did a
    // moment ago.
    again.voskaPrank->isComplete = true;
    again.OnRespawn4();
    EXPECT_FALSE(prank.ActiveSelf()) << "it plays once";
  }
}

// The wound lets the pressure sink a step at once and another 20 s later, and no further; the
// medicine stops it.
TEST_F(Story, ThePressureSinksTwiceTwentySecondsApartUnlessTheMedicineIsTaken) {
  for (const bool medicine : {false, true}) {
    // The skip is offered only after a watched intro, and this test uses it to get past the film.
    Service<Preferences>().SetInt("IsIntroWatched", 1);
    Begin("new game");
    ASSERT_TRUE(game.RunUntil([] { return Director().CutScenePlayer->IsPlaying(); }, 3));
    Director().UIMan->CutSceneVideoUI.SkipBtn->OnClick.Raise();
    // Objective 1 comes about 20 s after the film, so 25 s is enough.
    ASSERT_TRUE(game.RunUntil([] { return Director().CurrentObjective == 1; }, 25));
    const HeartBeatsMan& heart = *HeartBeatsMan::Instance;
    Objective1& first = Director().Objective1Man;
    EXPECT_EQ(heart.currentState, BloodPressure::kLow);
    if (medicine) first.VerifyItemsOnUse(first.MedicineItem.itemType);
    game.RunFor(19.9F);
    EXPECT_EQ(heart.currentState, BloodPressure::kLow);
    const int after = medicine ? BloodPressure::kLow : BloodPressure::kVeryLow;
    game.RunFor(0.2F);
    EXPECT_EQ(heart.currentState, after) << medicine;
    const SceneObject& hint = HintManager::Instance->HintBtn->Object();
    // The waits reach 54.9 and then 60.1 s. By then a pressure that went on sinking every 20 s
    // would have dropped further, so the last check also shows that it stops after the second
    // step.
    game.RunFor(34.8F);
    EXPECT_FALSE(hint.Active()) << "its hint comes a minute in";
    game.RunFor(5.2F);
    EXPECT_TRUE(hint.Active());
    EXPECT_EQ(heart.currentState, after) << medicine;
  }
}

TEST_F(Story, ReadingsKeepToTheirStateAndBreathThatHasCalmedDownComesBack) {
  Resume();
  HeartBeatsMan& heart = *HeartBeatsMan::Instance;
  const AudioSource& beat = *heart.heartBeatAudio;
  for (const auto& [state, low, high] : {std::array{2, 20, 50}, {4, 80, 119}, {7, 220, 259}}) {
    heart.SetBloodPressureState(state);
    // The states 0 and 8 are refused, and the one set before them stays.
    for (const int refused : {0, 8}) heart.SetBloodPressureState(refused);
    EXPECT_EQ(heart.currentState, state);
    // Readings vary within their state's range, so many are drawn to test both limits, which are
    // themselves allowed.
    for (int tick = 0; tick < 200; ++tick) {
      heart.UpdateBloodPressure();
      EXPECT_TRUE(heart.currentBP >= low && heart.currentBP <= high) << heart.currentBP;
      // The beat quickens and swells with the reading, give or take 0.05.
      const float strain = static_cast<float>(heart.currentBP) / 260;
      // A reading of 130 gives a strain of 0.5 and so a pitch halfway between the two limits. The
      // extra 0.001 in the tolerance allows for rounding.
      EXPECT_NEAR(beat.pitch, Lerp(heart.minPitch, heart.maxPitch, strain), 0.051F);
      EXPECT_NEAR(beat.volume, Lerp(heart.minVolume, heart.maxVolume, strain), 0.051F);
    }
  }

  // Calming down fades the breath over 7 s, once.
  heart.SetBloodPressureState(BloodPressure::kNormal);
  heart.UpdateBloodPressure();
  // Half of the 7 s has passed, so half of the 0.65 is left; by the next check, at 9 s, the fade
  // is over.
  game.RunFor(3.5F);
  EXPECT_NEAR(heart.breathAudio->volume, 0.65F / 2, 0.06F);
  game.RunFor(5.5F);
  EXPECT_EQ(heart.breathAudio->volume, 0);
  heart.SetBloodPressureState(BloodPressure::kRaised);
  // A little over a second lets the raised state take effect without the test calling an update
  // itself.
  game.RunFor(1.1F);
  EXPECT_GT(heart.breathAudio->volume, 0.5F);
  // Unless the breath is playing here, its silence after the spoken line would prove nothing.
  ASSERT_TRUE(heart.breathAudio->IsPlaying());
  AudioManager2D::instance->PlayVoiceOver("chhupna");
  EXPECT_FALSE(heart.breathAudio->IsPlaying()) << "a spoken line hushes the breath";
}

// Each second at a low state may bring on the blurred sight, more likely the lower it is; it lasts
// until the pressure is normal again.
TEST_F(Story, LowPressureBlursTheSightAtItsOddsAndOnlyCalmClearsIt) {
  Resume();
  HeartBeatsMan& heart = *HeartBeatsMan::Instance;
  SceneObject& blur = *UIManager::Instance->playerDataUI.LowBPEffectPanel;
  for (const auto& [state, percent] : {std::pair{2, 35}, {3, 28}, {5, 0}}) {
    heart.SetBloodPressureState(state);
    int blurred = 0;
    // Of 300 ticks about 105 should blur in state 2, 84 in state 3 and none in state 5, give or
    // take 20.
    constexpr int kTicks = 300;
    for (int tick = 0; tick < kTicks; ++tick) {
      // The blur would otherwise stay on until the pressure is normal, and each later tick would
      // be counted as a new one.
      blur.SetActive(false);
      heart.UpdateBloodPressure();
      blurred += blur.ActiveSelf() ? 1 : 0;
    }
    EXPECT_NEAR(blurred, kTicks * percent / 100.0F, 20) << state;
  }
  // The loop ended on state 5, which brings on no blur, so this shows whether it removes one that
  // is already there.
  blur.SetActive(true);
  heart.UpdateBloodPressure();
  EXPECT_TRUE(blur.ActiveSelf()) << "state 5 keeps it";
  heart.SetBloodPressureState(BloodPressure::kNormal);
  heart.UpdateBloodPressure();
  EXPECT_FALSE(blur.ActiveSelf());
}

}  // namespace
}  // namespace Quorvale
