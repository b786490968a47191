/*
 * Takes the projector from a touch to the end of its film. A touch is answered by the first thing
 * still lacking, be it access, tape or power. With all three, access is shut, the camera turns to
 * the screen and PlayFilm starts when that turn is done. The film's own end and the skip button
 * both lead to OnVideoFinish, which must give back the control and drop the handlers that
 * TurnToScreen and PlayFilm took.
 */
#include "game/level/ProjectorMan.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AudioManager2D.h"
#include "game/items/InteractCalling.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemType.h"
#include "game/level/ElectricBox.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/ui/SubtitleType.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr const char* kWatchedKey = "IsHospitalHistoryWatched";
constexpr float kTurnSeconds = 2;
constexpr float kSecondsBeforeSkip = 4;
// The English track is longer than the picture, which waits for it early on.
constexpr float kSecondsBeforeHold = 2;
constexpr float kHoldSeconds = 3;
// One constant for both the taking and the giving back, so the two sets cannot drift apart and
// leave the player without a control.
constexpr Control kTakenForFilm = Control::Hud | Control::Body | Control::Hands;

}  // namespace

QUORVALE_COMPONENT(ProjectorMan);

void ProjectorMan::Describe(Description<ProjectorMan>& type) {
  type.Field("CanAccess", &ProjectorMan::CanAccess);
  type.Field("HasVideoTape", &ProjectorMan::HasVideoTape);
  type.Field("HasElecticity", &ProjectorMan::HasElecticity);
  type.Field("EnglishAudioClip", &ProjectorMan::EnglishAudioClip).Required();
  type.Field("videoPlayer", &ProjectorMan::videoPlayer).Required();
  type.Field("LensObj", &ProjectorMan::LensObj).Required();
  type.Field("electricBox", &ProjectorMan::electricBox);
  type.Field("ScreenPos", &ProjectorMan::ScreenPos).Required();
  type.Field("interact", &ProjectorMan::interact).Required();
  type.Field("OnTapeInsert", &ProjectorMan::OnTapeInsert);
  type.Field("OnVideoFinishEvent", &ProjectorMan::OnVideoFinishEvent);
  type.Operation("OnTouch", &ProjectorMan::OnTouch);
  type.Operation("SetCanAccess", &ProjectorMan::SetCanAccess);
}

void ProjectorMan::Start() {
  LensObj->SetActive(false);
  if (electricBox) electricBox->OnHandleOn.Add(this, &ProjectorMan::OnHandleOn);
  interact->ShowHideBlinking(CanAccess);
}

// Putting the tape in uses up the whole touch, so even with the power on the film needs another
// one.
void ProjectorMan::OnTouch() {
  if (!CanAccess) return;
  if (!HasVideoTape) {
    HasVideoTape = InsertVideoTape();
    if (HasVideoTape) return ShowDialog(SubtitleType::NowItsWork, 1);
    return ShowDialog(SubtitleType::NeedToFindVideoTap, 2);
  }
  if (HasElecticity) return TurnToScreen();
  ShowDialog(SubtitleType::NoElectricity, 2);
  if (electricBox) electricBox->SetAccessHandle(true);
  interact->ShowHideBlinking(false);
}

void ProjectorMan::SetCanAccess(bool state) {
  CanAccess = state;
  interact->SetAccess(state);
}

// Start subscribes this only when electricBox is set, which is why the box is used here without a
// test.
void ProjectorMan::OnHandleOn() {
  electricBox->SetAccessHandle(false);
  interact->ShowHideBlinking(true);
  HasElecticity = true;
}

bool ProjectorMan::InsertVideoTape() {
  if (!InventoryManager::Instance->Use_Item_if_has(ItemType::VideoTape)) return false;
  OnTapeInsert.Raise();
  return true;
}

void ProjectorMan::TurnToScreen() {
  SetCanAccess(false);
  LensObj->SetActive(true);
  // Added for each showing and removed when it ends; a handler left behind would run OnVideoFinish
  // twice after the next one.
  videoPlayer->OnFinished.Add(this, &ProjectorMan::OnVideoFinish);
  TouchpadFPSLook::Instance->CameraLookAt(ScreenPos, kTurnSeconds, 0,
                                          [self = Ref(this)] { self->PlayFilm(); });
  TakeControl(kTakenForFilm);
}

void ProjectorMan::PlayFilm() {
  if (AudioManager2D::instance->SelectedCharacterIndex == 1) {
    audioSource = videoPlayer->Object().Get<AudioSource>();
    audioSource->Play(EnglishAudioClip);
    videoPlayer->soundEnabled = false;
    StartRoutine(HoldPictureForEnglish());
  }
  videoPlayer->Play();

  const CutSceneVideoUIDS& overlay = UIManager::Instance->CutSceneVideoUI;
  overlay.ExtraSkipBtn->OnClick.Add(this, &ProjectorMan::OnVideoFinish);
  // A stored 1 means that a showing has ended before. Without it the skip button is not asked for
  // here.
  if (Service<Preferences>().GetInt(kWatchedKey) == 1) {
    overlay.SetExtraSkipBtnActiveAfter(kSecondsBeforeSkip, true);
  }
}

// The picture runs for 2 seconds, stands still for 3 and moves on at 5, while the English track
// plays through from its own source.
Routine ProjectorMan::HoldPictureForEnglish() {
  co_await GameSeconds(kSecondsBeforeHold);
  videoPlayer->playbackSpeed = 0;
  co_await GameSeconds(kHoldSeconds);
  videoPlayer->playbackSpeed = 1;
}

void ProjectorMan::OnVideoFinish() {
  videoPlayer->Stop();
  videoPlayer->OnFinished.RemoveAll(this);
  // Null unless PlayFilm took the English branch, since nothing else here sets it.
  if (audioSource) audioSource->Stop();
  OnVideoFinishEvent.Raise();
  LensObj->SetActive(false);
  Service<Preferences>().SetInt(kWatchedKey, 1);

  const CutSceneVideoUIDS& overlay = UIManager::Instance->CutSceneVideoUI;
  // The button belongs to the shared overlay, so a handler kept here would end this film again on
  // a later click.
  overlay.ExtraSkipBtn->OnClick.RemoveAll(this);
  overlay.SetExtraSkipBtnActiveAfter(0, false);
  TouchpadFPSLook::Instance->ResetCameraLook();
  GiveControl(kTakenForFilm);
}

}  // namespace Quorvale
