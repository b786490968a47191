/*
 * Waits for the lift to arrive and then plays the ending as one timed sequence. ToBeReady
 * subscribes to the lift's arrivals; StartAnimation lets the first fitting one through, starts the
 * clips and the music, takes the controls and pins the camera. PlayToTheEnd then runs the timings,
 * shows the end screen and resets the saved progress. The controls are not given back here.
 */
#include "game/scares/ZombieAttackAnimationMan.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/PlayerControl.h"
#include "game/story/Monologue.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/ToBeContinue.h"

namespace Quorvale {
namespace {

constexpr int kBasement = -1;

}  // namespace

QUORVALE_COMPONENT(ZombieAttackAnimationMan);

void ZombieAttackAnimationMan::Describe(Description<ZombieAttackAnimationMan>& type) {
  using Self = ZombieAttackAnimationMan;
  type.Field("AnimationMain", &Self::AnimationMain).Required();
  type.Field("ZombieAimation", &Self::ZombieAimation).Required();
  type.Field("CameraStick", &Self::CameraStick).Required();
  type.Field("whoAreYouDialog", &Self::whoAreYouDialog);
  type.Field("DeadBodyDialog", &Self::DeadBodyDialog);
  type.Field("ToBeContinuePanelShow", &Self::ToBeContinuePanelShow);
  type.Field("BGM", &Self::BGM).Required();
  type.Field("ZombieAttackAudioHindi", &Self::ZombieAttackAudioHindi);
  type.Field("ZombieAttackAudioEnglish", &Self::ZombieAttackAudioEnglish);
  type.Operation("ToBeReady", &Self::ToBeReady);
}

void ZombieAttackAnimationMan::Start() {
  // Chosen once, so a later change of language does not alter the clip.
  BGM->clip = HeroSpeaksEnglish() ? ZombieAttackAudioEnglish : ZombieAttackAudioHindi;
}

void ZombieAttackAnimationMan::ToBeReady() {
  ElevatorMan::Instance->OnLiftReachAtStation.Add(this, &ZombieAttackAnimationMan::StartAnimation);
}

void ZombieAttackAnimationMan::StartAnimation(Ref<FloorLiftStation> station) {
  // An arrival that does not fit leaves the subscription in place, so a later one can still start
  // the scene.
  if (PlaySceneManager::Instance->IsGameFinish || station->floorNumber != kBasement ||
      !ElevatorMan::Instance->isPlayerInLift) {
    return;
  }
  // Dropped before anything plays, so the next arrival cannot start the scene again.
  ElevatorMan::Instance->OnLiftReachAtStation.RemoveAll(this);
  AnimationMain->Play();
  ZombieAimation->Play();
  BGM->Play();
  TakeControl(Control::Hud | Control::Interaction | Control::Hands | Control::Body);
  StartRoutine(PinCamera(CameraStick));
  StartRoutine(PlayToTheEnd());
}

Routine ZombieAttackAnimationMan::PlayToTheEnd() {
  co_await GameSeconds(whoAreYouDialog);
  co_await GameSeconds(DeadBodyDialog - whoAreYouDialog);
  Caption(SubtitleType::DeadBodies, 2);
  // With 2, 5 and 12 the waits are 2, 3 and 5: the caption comes at 5 seconds and the end screen
  // at 10.
  co_await GameSeconds(ToBeContinuePanelShow - whoAreYouDialog - DeadBodyDialog);

  ToBeContinue::Instance->ShowThisPanel();
  if (AdvancedGameManager::isPcControls) {
    Service<Input>().SetCursorLocked(false);
    Service<Input>().cursorVisible = true;
  }
  SavedProgress::Reset();
}

}  // namespace Quorvale
