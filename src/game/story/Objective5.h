// The checkpoint. The player finds the room where Ilvane was kept, reads her note, and hides in the
// locker while the Doctor looks in. Coming out releases the Doctor into the hospital.
#pragma once

#include <string>

#include "game/story/Objective.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class ClipPlayer;
class Door;
class HideSpotInteractable;
class JustSeeThis;
class PlayerTriggerCallBack;

class Objective5 : public Objective {
 public:
  static void Describe(Description<Objective5>& type);

  void StartObjective();
  void OnIlvaneRoomEnter();
  void OnDoorKnock();
  void OnPlayerHide();
  void OnPlayerUnHide();
  void CompleteObjective();
  void ShowIlvaneRoomHint();

  Ref<SceneObject> ChecPointLocation;
  std::string CheckPoint = "CheckPoint_1";
  Ref<JustSeeThis> IlvaneNote;
  Ref<PlayerTriggerCallBack> IlvaneRoomEnter;
  Ref<Door> IlvaneRoomDoor;
  Ref<HideSpotInteractable> LockerHideItem;
  Ref<AudioSource> DoorKnock;
  Asset<AudioClip> DoorOpenClip;
  Asset<AudioClip> DoorCloseClip;
  Asset<AudioClip> DoctorDialogueClip;
  Asset<AudioClip> DoctorDialogueClipEnglish;
  float KeepPlayerHide = 0;
  Event<> OnDoctorCall;
  Ref<ClipPlayer> DoctorRoomEnter;

 private:
  Routine KeepPlayerIn();
  static Routine UrgeToHide();
  Routine DoctorVisit();
  static Routine Recover();

  RoutineHandle keepingIn_;
};

}  // namespace Quorvale
