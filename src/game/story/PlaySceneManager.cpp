/*
 * Directs the play scene: it chooses between a new game and the checkpoint, plays the intro and
 * the waking scene, and handles lost lives up to the game-over film. Start reads the save and
 * BeginPlay branches on it. A new game goes through PlayIntroScene, LeaveIntro and GameTimeStart
 * into Objective1; a resumed one skips Objectives 1, 3 and 4 and starts Objective5. IsGameFinish
 * links the two halves of a lost life: LoseLife sets it, which shuts out CatchByDoctor and Failed,
 * and WakeAgain clears it.
 */
#include "game/story/PlaySceneManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/LodingScreen.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/Monologue.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr std::string_view kIntroWatchedKey = "IsIntroWatched";
constexpr float kSkipOfferSeconds = 3;
constexpr float kBodyResetSeconds = 4;

Routine SpeakEnglishEnding() {
  co_await GameSeconds(2.5F);
  Speak("Ending 1 - english only");
  co_await GameSeconds(6);
  Speak("Ending 2 - english only");
}

}  // namespace

QUORVALE_COMPONENT(PlaySceneManager);

void OnRespawns::Describe(Description<OnRespawns>& type) {
  type.Field("ItemsList", &OnRespawns::ItemsList);
}

void PlaySceneManager::Describe(Description<PlaySceneManager>& type) {
  type.Field("totaLifes", &PlaySceneManager::totaLifes).Required();
  type.Field("CameraAnimations", &PlaySceneManager::CameraAnimations).Required();
  type.Field("BodyController", &PlaySceneManager::BodyController).Required();
  type.Field("CutScenePlayer", &PlaySceneManager::CutScenePlayer).Required();
  type.Field("IntroClip", &PlaySceneManager::IntroClip).Required();
  type.Field("GameOverClip", &PlaySceneManager::GameOverClip).Required();
  type.Field("RespawnsItems", &PlaySceneManager::RespawnsItems);
  type.Field("Saved_checkpoint_Key", &PlaySceneManager::Saved_checkpoint_Key);
  type.Field("OnPlayerHide", &PlaySceneManager::OnPlayerHide);
  type.Field("OnPlayerUnHide", &PlaySceneManager::OnPlayerUnHide);
  type.Field("Objective1Man", &PlaySceneManager::Objective1Man).Required();
  type.Field("Objective3Man", &PlaySceneManager::Objective3Man).Required();
  type.Field("Objective4Man", &PlaySceneManager::Objective4Man).Required();
  type.Field("Objective5Man", &PlaySceneManager::Objective5Man).Required();
  type.Field("Objective6Man", &PlaySceneManager::Objective6Man).Required();
  type.Operation("CatchByDoctor", &PlaySceneManager::CatchByDoctor);
}

void PlaySceneManager::Start() {
  UIMan = UIManager::Instance;
  UIMan->HidePlayUI();
  // Taken once here, because the body's parent changes when he rides the lift. A resumed game also
  // wakes here after a lost life, not at the checkpoint.
  wakeUpSpot_ = BodyController->Object().Parent();

  PreviousCheckPoint =
      Service<Preferences>().GetString(Saved_checkpoint_Key, SavedProgress::kNewGame);
  // Only two values are accepted. Anything else falls back to a new game, so BeginPlay and
  // Objective5 need only compare with kNewGame.
  if (PreviousCheckPoint != SavedProgress::kNewGame &&
      PreviousCheckPoint != Objective5Man.CheckPoint) {
    Log::Warning("Unknown checkpoint \"{}\"; starting a new game", PreviousCheckPoint);
    PreviousCheckPoint = SavedProgress::kNewGame;
  }
  StartRoutine(BeginPlay());
}

// The listener outlives the scene, so leaving during the intro must not leave it muted.
void PlaySceneManager::OnDestroy() { Unmute(); }

Routine PlaySceneManager::BeginPlay() {
  LodingScreen::Instance->AccessBlankScreen(true, 0);
  co_await GameSeconds(1);
  if (PreviousCheckPoint != SavedProgress::kNewGame) {
    LodingScreen::Instance->AccessBlankScreen(false, 1);
    Log::Info("resume game");
    LoadGameOnPreviousCheckPoint();
    co_return;
  }

  Log::Info("Load New game");
  co_await NextFrame();
  // AudioListenerVolume keeps the volume from before, and muted_ tells Unmute that there is
  // something to restore.
  AudioListenerVolume = std::exchange(Service<Audio>().masterVolume, 0);
  muted_ = true;
  co_await RealSeconds(1);
  // A plain write: a second exchange would store the silence as the volume to restore.
  Service<Audio>().masterVolume = 0;
  LodingScreen::Instance->AccessBlankScreen(false, 1);
  PlayIntroScene();
}

void PlaySceneManager::PlayIntroScene() {
  CutScenePlayer->OnFinished.Add(this, &PlaySceneManager::OnIntroEnd);
  PlayFilm(IntroClip);
  Event<>& skip = UIMan->CutSceneVideoUI.SkipBtn->OnClick;
  // Drops listeners left on the button, so that a click calls LeaveIntro alone.
  skip.Clear();
  skip.Add(this, &PlaySceneManager::LeaveIntro);
  // The button is offered only to someone who has once seen the film to its end, since skipping
  // does not write the key.
  if (Service<Preferences>().GetInt(kIntroWatchedKey) == 1) {
    UIMan->CutSceneVideoUI.ShowSkipBtnAfter(kSkipOfferSeconds);
  }
}

void PlaySceneManager::PlayFilm(Asset<VideoClip> film) {
  CutScenePlayer->clip = std::move(film);
  CutScenePlayer->Play();
  UIMan->CutSceneVideoUI.SetMainPanel(true);
}

void PlaySceneManager::OnIntroEnd() {
  Service<Preferences>().SetInt(kIntroWatchedKey, 1);
  LeaveIntro();
}

// Ends the intro for both the film's end and the skip button. Both listeners are removed so that
// the other cannot start GameTimeStart a second time.
void PlaySceneManager::LeaveIntro() {
  CutScenePlayer->Stop();
  CutScenePlayer->OnFinished.Remove(this, &PlaySceneManager::OnIntroEnd);
  UIMan->CutSceneVideoUI.SkipBtn->OnClick.RemoveAll(this);
  Unmute();
  UIMan->CutSceneVideoUI.SetMainPanel(false);
  StartRoutine(GameTimeStart());
}

void PlaySceneManager::Unmute() {
  // The flag is cleared as it is read, so the volume is restored once; the later call from
  // OnDestroy does not undo a volume changed in the meantime.
  if (std::exchange(muted_, false)) Service<Audio>().masterVolume = AudioListenerVolume;
}

// The waits add up to 20 seconds: the HUD appears after 15 (1 + 4 + 3 + 7), and Objective1 starts
// 5 later. Only the last 2 run on the game clock, the rest on real time.
Routine PlaySceneManager::GameTimeStart() {
  LodingScreen::Instance->AccessBlankScreen(true);
  co_await RealSeconds(1);
  CameraAnimations->Play();
  LodingScreen::Instance->AccessBlankScreen(false);
  co_await RealSeconds(4);
  Speak("ye kaha aa gaya", SubtitleType::WhereAmI, 2);
  co_await RealSeconds(3);
  Caption(SubtitleType::whyTooQuiet, 2);
  co_await RealSeconds(7);
  Speak("kamzori kyu he", SubtitleType::FeelWeak, 2);
  UIMan->ShowPlayUI();
  co_await RealSeconds(3);
  Caption(SubtitleType::NeedMedicine, 2);
  if (AdvancedGameManager::Instance->controllerType == ControllerType::PcAndConsole) {
    UIMan->GameFinishUI.PcControlesPanel->SetActive(true);
  }
  Objective4Man.voskaPrank->Object().SetActive(false);
  co_await GameSeconds(2);
  Objective1Man.StartObjective1();
}

void PlaySceneManager::LoadGameOnPreviousCheckPoint() {
  UIMan->ShowPlayUI();
  TouchpadFPSLook::Instance->isStickToController = true;
  TouchpadFPSLook::Instance->SetEnabled(true);
  // Skipped in story order, which also subscribes Objective3's respawn handler before
  // Objective4's, as in a game played through.
  Objective1Man.SkipThisObjective();
  Objective3Man.SkipThisObjective();
  Objective4Man.SkipThisObjective();
  const SceneObject& checkpoint = *Objective5Man.ChecPointLocation;
  BodyController->Object().SetPose(checkpoint.Position(), checkpoint.Rotation());
  TouchpadFPSLook::Instance->Object().SetRotation(checkpoint.Rotation());  // The body follows it.
  Objective5Man.StartObjective();
}

void PlaySceneManager::CatchByDoctor() {
  if (IsGameFinish) return;
  Log::Info("CatchByDoctor");
  LoseLife();
}

void PlaySceneManager::Failed() {
  if (IsGameFinish) return;
  Log::Info("Failed");
  LoseLife();
}

void PlaySceneManager::LoseLife() {
  // Set at once, so that further catches are ignored until WakeAgain clears it and one catch costs
  // one life.
  IsGameFinish = true;
  --totaLifes;
  TouchpadFPSLook::Instance->isStickToController = false;
  ExecuteAfterSomeTime(kBodyResetSeconds, [this] { ResetBody(); });
  if (totaLifes <= 0) {
    PlayGameOverScene();
    return;
  }
  UIMan->GameFinishUI.ShowGameFinishUI(totaLifes);
  HeroPlayerScript::Instance->GetDamage(HeroPlayerScript::Instance->Health / 2);
  // The list is indexed by lives left: falling from 3 to 2 re-enables RespawnsItems[1], then from
  // 2 to 1 RespawnsItems[0]. A list shorter than the lives left, an empty one included, has no
  // entry to use.
  if (std::ssize(RespawnsItems) < totaLifes) return;
  for (const Ref<SceneObject>& item : RespawnsItems[totaLifes - 1].ItemsList) {
    if (item) item->SetActive(true);
  }
}

// Not the origin of his present parent, which during a ride is the lift's cabin.
void PlaySceneManager::ResetBody() {
  BodyController->Object().SetPosition(wakeUpSpot_->Position());
}

void PlaySceneManager::RespawnPlayer() {
  GameCanvas::Instance->Click_Button_HideOut();
  StartRoutine(WakeAgain());
}

Routine PlaySceneManager::WakeAgain() {
  TakeControl(Control::Hud | Control::Hands);
  BodyController->isSprinting = false;
  LodingScreen::Instance->AccessBlankScreen(true, 1);
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kVeryLow);
  // The wait gives the screen time to go blank before the body is moved.
  co_await RealSeconds(4);
  ResetBody();
  LodingScreen::Instance->AccessBlankScreen(false, 2);
  CameraAnimations->Play("Again Wakeup");
  co_await RealSeconds(1);
  if (totaLifes == 1) Speak("1 life remains");
  if (totaLifes == 2) Speak("2 life remains");
  co_await RealSeconds(2.5F);
  IsGameFinish = false;  // First, since until then nothing may give the HUD back.
  GiveControl(Control::Hud | Control::Hands);
}

void PlaySceneManager::PlayGameOverScene() {
  UIMan->HidePlayUI();
  if (HeroSpeaksEnglish()) {
    // The film's own sound is switched off, and SpeakEnglishEnding speaks over it after 2.5 and
    // 8.5 seconds.
    CutScenePlayer->soundEnabled = false;
    StartRoutine(SpeakEnglishEnding());
  }
  CutScenePlayer->OnFinished.Add(this, &PlaySceneManager::OnGameOverEnd);
  PlayFilm(GameOverClip);
  // Progress is reset as the film starts, not at its end, so quitting halfway through makes no
  // difference.
  SavedProgress::Reset();
}

void PlaySceneManager::OnGameOverEnd() {
  CutScenePlayer->OnFinished.Remove(this, &PlaySceneManager::OnGameOverEnd);
  UIMan->GameFinishUI.ShowGameFinishUI(totaLifes);
}

void PlaySceneManager::ExecuteAfterSomeTime(float seconds, std::function<void()> action) {
  StartRoutine(After(seconds, Clock::Game, std::move(action)));
}

bool PlaySceneManager::GetRandomBool(int truePercent) {
  // With truePercent at 50 a draw of 49 gives true and 50 gives false; 0 never gives true.
  return Random::Range(0, 100) < truePercent;
}

}  // namespace Quorvale
