/*
 * Stages the Doctor's visit as a chain of events, each handled once: entering the room, putting
 * down the note, hiding, and coming out. The timed parts run as routines on the Director.
 * KeepPlayerIn and DoctorVisit both drive IlvaneRoomDoor, so the first must be stopped before the
 * second begins. A saved game also resumes here, so StartObjective is entered either from
 * Objective4 or straight from the loading code.
 */
#include "game/story/Objective5.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/HideSpotInteractable.h"
#include "game/level/Door.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/scares/JustSeeThis.h"
#include "game/scares/PlayerTriggerCallBack.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/Monologue.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/MapManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr int kHintSeconds = 240;
// Depth past the door, along its local z, that the player must exceed before KeepPlayerIn shuts it
// behind him.
constexpr float kClearOfDoor = 1.5F;

}  // namespace

void Objective5::Describe(Description<Objective5>& type) {
  type.Field("ChecPointLocation", &Objective5::ChecPointLocation).Required();
  type.Field("CheckPoint", &Objective5::CheckPoint);
  type.Field("IlvaneNote", &Objective5::IlvaneNote).Required();
  type.Field("IlvaneRoomEnter", &Objective5::IlvaneRoomEnter).Required();
  type.Field("IlvaneRoomDoor", &Objective5::IlvaneRoomDoor).Required();
  type.Field("LockerHideItem", &Objective5::LockerHideItem).Required();
  type.Field("DoorKnock", &Objective5::DoorKnock).Required();
  type.Field("DoorOpenClip", &Objective5::DoorOpenClip);
  type.Field("DoorCloseClip", &Objective5::DoorCloseClip);
  type.Field("DoctorDialogueClip", &Objective5::DoctorDialogueClip);
  type.Field("DoctorDialogueClipEnglish", &Objective5::DoctorDialogueClipEnglish);
  type.Field("KeepPlayerHide", &Objective5::KeepPlayerHide);
  type.Field("OnDoctorCall", &Objective5::OnDoctorCall);
  type.Field("DoctorRoomEnter", &Objective5::DoctorRoomEnter).Required();
}

void Objective5::StartObjective() {
  if (isFinish) return;
  // PreviousCheckPoint is what was loaded at startup, so a new game writes its save here and a
  // resumed one leaves the save as it is. The next start compares the stored string with
  // CheckPoint; change that value and older saves begin a new game.
  if (Director().PreviousCheckPoint == SavedProgress::kNewGame) {
    UIManager::Instance->showPlayerDialog("Check Point Saved", 2);
    Service<Preferences>().SetString(Director().Saved_checkpoint_Key, CheckPoint);
  } else {
    UIManager::Instance->showPlayerDialog("Started from previous checkpoint", 10);
  }
  Director().CurrentObjective = 5;
  MapManager::Instance->ChangeRoomLockState("ilvane room", false);
  IlvaneRoomDoor->NeedToFinishObjective = false;
  SetGoal("Find someone for help");
  IlvaneRoomEnter->OnPlayerEnterEvent.Add(this, &Objective5::OnIlvaneRoomEnter);
  IlvaneRoomEnter->StartCheckRoutine();
  ArmHint("Open Map to see location of room", kHintSeconds, [this] { ShowIlvaneRoomHint(); });
}

void Objective5::OnIlvaneRoomEnter() {
  Speak("someone locked here - english only", SubtitleType::SomeoneLocked, 4);
  IlvaneNote->SetCanAccess(true);
  SetGoal("find clue about prison");
  IlvaneNote->OnPutDown.Add(this, &Objective5::OnDoorKnock);
  IlvaneRoomDoor->SetDoorState(false);
  // The handle is stored so that OnPlayerHide can stop this routine, whose loop has no exit of its
  // own.
  Director().Restart(keepingIn_, KeepPlayerIn());
  IlvaneRoomEnter->OnPlayerEnterEvent.RemoveAll(this);
  IlvaneRoomEnter->Object().Destroy();
  HintManager::Instance->ReDisableHint();
}

// The door holds only against someone inside. A player who slipped out while it swung shut can open
// it again, and it shuts behind him once more.
Routine Objective5::KeepPlayerIn() {
  const SceneObject& door = IlvaneRoomDoor->Object();
  // The door's local z may point either way, so the locker, which stands inside, fixes the sign.
  // With the locker at z = -2 inward is -1, and a player at z = -1.8 has depth 1.8: he is held in,
  // and an open door is shut. At z = 0.4 the depth is -0.4 and the door is released.
  const float inward = glm::sign(door.ToLocal(LockerHideItem->Object().Position()).z);
  for (;; co_await NextFrame()) {
    const Vec3 player = HeroPlayerScript::Instance->Object().Position();
    const float depth = inward * IlvaneRoomDoor->Object().ToLocal(player).z;
    IlvaneRoomDoor->NeedToFinishObjective = depth > 0;
    if (depth > kClearOfDoor && IlvaneRoomDoor->open) IlvaneRoomDoor->SetDoorState(false);
  }
}

void Objective5::OnDoorKnock() {
  IlvaneNote->OnPutDown.Remove(this, &Objective5::OnDoorKnock);
  DoorKnock->loop = true;
  DoorKnock->Play();
  LockerHideItem->SetAccess(true);
  LockerHideItem->OnHide.Add(this, &Objective5::OnPlayerHide);
  LockerHideItem->OnUnHide.Add(this, &Objective5::OnPlayerUnHide);
  Director().StartRoutine(UrgeToHide());
}

Routine Objective5::UrgeToHide() {
  co_await GameSeconds(3);
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kRaised);
  Caption(SubtitleType::DoctorComeHide, 3);
  SetGoal("Hide");
}

void Objective5::OnPlayerHide() {
  LockerHideItem->OnHide.Remove(this, &Objective5::OnPlayerHide);
  // Stays off until DoctorVisit turns it on again, which keeps the player in the locker while the
  // Doctor looks in.
  GameCanvas::Instance->Button_HideOut->SetActive(false);
  // Left running, KeepPlayerIn would set NeedToFinishObjective again on its next frame and could
  // shut the door that DoctorVisit opens.
  keepingIn_.Stop();
  IlvaneRoomDoor->NeedToFinishObjective = false;
  Director().StartRoutine(DoctorVisit());
}

Routine Objective5::DoctorVisit() {
  DoorKnock->Stop();
  Speak("chhupna", SubtitleType::NicePlaceForHide, 1);

  co_await GameSeconds(1.5F);
  OnDoctorCall.Raise();
  // The knock looped on this same source, so looping has to end before the dialogue plays, or the
  // dialogue would repeat.
  DoorKnock->loop = false;
  DoctorRoomEnter->Play();
  IlvaneRoomDoor->SetDoorState(true);
  DoorKnock->Play(HeroSpeaksEnglish() ? DoctorDialogueClipEnglish : DoctorDialogueClip);
  // A one-shot sounds over the dialogue instead of replacing it.
  if (DoorOpenClip) DoorKnock->PlayOneShot(DoorOpenClip);

  co_await GameSeconds(KeepPlayerHide);
  IlvaneRoomDoor->SetDoorState(false);
  DoorKnock->Play(DoorCloseClip);

  // With KeepPlayerHide at 10 the button returns 13 seconds after hiding: 1.5 + 10 + 1.5.
  co_await GameSeconds(1.5F);
  GameCanvas::Instance->Button_HideOut->SetActive(true);

  co_await GameSeconds(2);
  DoctorRoomEnter->Object().Destroy();
}

void Objective5::OnPlayerUnHide() {
  Speak("bal bal bacha", SubtitleType::ThatWasCloseCall, 1);
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
  LockerHideItem->OnUnHide.Remove(this, &Objective5::OnPlayerUnHide);
  CompleteObjective();
}

void Objective5::CompleteObjective() {
  if (isFinish) return;
  isFinish = true;
  QuorvaleGameEvents::onDoctorTrigger.Raise();
  Director().StartRoutine(Recover());
}

// Spreads the aftermath over 8 seconds, 2 + 3 + 3, before Objective6 starts.
Routine Objective5::Recover() {
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
  co_await GameSeconds(2);
  UIManager::Instance->CurrentObjectiveHasFinished();
  co_await GameSeconds(3);
  Speak("muje basement jana hoga", SubtitleType::NeedToGoBasement, 2);
  co_await GameSeconds(3);
  Director().Objective6Man.StartObjective();
}

void Objective5::ShowIlvaneRoomHint() { MarkOnMap(IlvaneNote->Object()); }

}  // namespace Quorvale
