// The way down: the player finds the lift dead, mends its wiring in the motor room, and rides to
// the basement, where the final scene takes over.
#pragma once

#include "game/story/Objective.h"

namespace Quorvale {

class Door;
class ElevatorMan;
class FloorLiftStation;
class UniversalItemScript;
class WireConnectPuzzle;
class ZombieAttackAnimationMan;

class Objective6 : public Objective {
 public:
  static void Describe(Description<Objective6>& type);

  void StartObjective();
  void OnElevatorAccess(Ref<FloorLiftStation> station, int state);
  void WirePuzzleFinish();
  void OnGoesDown();
  void ShowBasementWayHint();
  void ShowMotorRoomHint();
  void CompleteObjective() { isFinish = true; }

  bool DoctorActive = false;  // The waypoint Doctor shows himself once this is set.
  Ref<Door> OperationDoor;
  Ref<ElevatorMan> Elevator;
  Ref<WireConnectPuzzle> WirePuzzle;
  Ref<UniversalItemScript> SwitchHandleItem;
  Ref<ZombieAttackAnimationMan> ZombieAttackAniMan;
  Ref<Door> MotorRoomDoor;

 private:
  Routine SendToMotorRoom();
  void OnMotorRoomOpen();
};

}  // namespace Quorvale
