// The player leaves the first ward through its keypad. From then on every respawn locks him in
// again, with another code.
#pragma once

#include "game/story/Objective.h"

namespace Quorvale {

class Door;
class JumpScareTypeA;
class PinLock;
class PlayerTriggerCallBack;

class Objective3 : public Objective {
 public:
  static void Describe(Description<Objective3>& type);

  void StartObjective();
  void StartPariAppearAtDoorJumpScare();
  void unlocktheDoor();
  void CompleteObjective();
  void OnRespawn3();
  void SkipThisObjective();

  Ref<PinLock> pinLock;
  Ref<Door> RoomDoor;
  Ref<JumpScareTypeA> PariAppearAtDoor;
  Ref<PlayerTriggerCallBack> ChairJumpScare;

 private:
  void OpenRoomDoor();
};

}  // namespace Quorvale
