/*
 * Sends the player to a dead lift, then to the motor room to repair it, and back. StartObjective
 * readies the wire puzzle and the first landing together, but the motor room door is released only
 * after OnElevatorAccess has found no power and SendToMotorRoom has played its captions. Solving
 * the puzzle powers the lift and sets DoctorActive, yet leaves isFinish false until
 * CompleteObjective is called.
 */
#include "game/story/Objective6.h"

#include "engine/scene/Description.h"
#include "game/items/InteractCalling.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/ElevatorMan.h"
#include "game/level/FloorLiftStation.h"
#include "game/level/WireConnectPuzzle.h"
#include "game/scares/ZombieAttackAnimationMan.h"
#include "game/story/Monologue.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/MapManager.h"

namespace Quorvale {
namespace {

constexpr int kBasementHintSeconds = 240;
constexpr int kMotorRoomHintSeconds = 300;

}  // namespace

void Objective6::Describe(Description<Objective6>& type) {
  type.Field("OperationDoor", &Objective6::OperationDoor).Required();
  type.Field("Elevator", &Objective6::Elevator).Required();
  type.Field("WirePuzzle", &Objective6::WirePuzzle).Required();
  type.Field("SwitchHandleItem", &Objective6::SwitchHandleItem).Required();
  type.Field("ZombieAttackAniMan", &Objective6::ZombieAttackAniMan).Required();
  type.Field("MotorRoomDoor", &Objective6::MotorRoomDoor).Required();
}

void Objective6::StartObjective() {
  if (isFinish) return;
  Director().CurrentObjective = 6;
  OperationDoor->isLocked = false;
  SetGoal("Find way to basement");
  MapManager::Instance->ChangeRoomLockState("way to basement", false);
  MapManager::Instance->ChangeRoomLockState("operation room", false);
  ArmHint("Open Map to see where to go", kBasementHintSeconds, [this] { ShowBasementWayHint(); });

  WirePuzzle->StartThis();
  WirePuzzle->CanAccess = true;
  WirePuzzle->OnPuzzleComplete.Add(this, &Objective6::WirePuzzleFinish);

  Elevator->IsNeeded = true;
  // Only the station at index 0 gets a listener, so using another one does not start the motor
  // room part.
  FloorLiftStation& landing = *Elevator->AllLiftStations.at(0);
  landing.interact->ShowHideBlinking(true);
  landing.OnAcess.Add(this, &Objective6::OnElevatorAccess);
  ZombieAttackAniMan->ToBeReady();
}

void Objective6::OnElevatorAccess(Ref<FloorLiftStation> station, int state) {
  // Dropped on the first access whatever the state, so the spoken explanation cannot run twice.
  station->OnAcess.Remove(this, &Objective6::OnElevatorAccess);
  if (state == FloorLiftStation::kNoPower) Director().StartRoutine(SendToMotorRoom());
}

Routine Objective6::SendToMotorRoom() {
  // Disarming comes before arming: it clears the lift hint and its marker, and in the other order
  // it would cancel the motor room hint.
  HintManager::Instance->ReDisableHint();
  ArmHint("Open Map to see location of Elevator Motor Room", kMotorRoomHintSeconds,
          std::bind_front(&Objective6::ShowMotorRoomHint, this));
  Speak("elevator thik karna hoga");
  co_await GameSeconds(2);
  Caption(SubtitleType::NeedToFixElevator, 2);
  co_await GameSeconds(3);
  Caption(SubtitleType::BeCarefulOnSecondFloor, 2);
  co_await GameSeconds(3);
  Caption(SubtitleType::DoctorWontSpare, 2);
  co_await GameSeconds(1);

  // Nine seconds of captions pass first, 2 + 3 + 3 + 1; only then are the door and the switch
  // handle released.
  SetGoal("Find elevator motor room");
  MapManager::Instance->ChangeRoomLockState("elevator motor room", false);
  MapManager::Instance->ChangeRoomLockState("bath room", false);
  MotorRoomDoor->isLocked = false;
  MotorRoomDoor->NeedToFinishObjective = false;
  MotorRoomDoor->OnDoorOpen.Add(this, &Objective6::OnMotorRoomOpen);
  SwitchHandleItem->SetCanAccess(true);
}

void Objective6::OnMotorRoomOpen() {
  // Reaching the room makes its map hint needless, and later openings must not disarm some other
  // hint.
  MotorRoomDoor->OnDoorOpen.Remove(this, &Objective6::OnMotorRoomOpen);
  HintManager::Instance->ReDisableHint();
}

void Objective6::WirePuzzleFinish() {
  if (isFinish) return;
  WirePuzzle->OnPuzzleComplete.Remove(this, &Objective6::WirePuzzleFinish);
  Elevator->SetHasElectcity(true);
  Elevator->interact->ShowHideBlinking(true);
  Elevator->OnLiftAccess.Add(this, &Objective6::OnGoesDown);
  DoctorActive = true;
  Speak("ab elevator kam kare ga", SubtitleType::ElevatrorNowWork, 2);
  SetGoal("Go to basement");
}

void Objective6::OnGoesDown() {
  if (!isFinish) Elevator->OnLiftAccess.Remove(this, &Objective6::OnGoesDown);
}

// Both hint methods share the one marker, so showing the motor room withdraws the lift's point.
void Objective6::ShowBasementWayHint() { MarkOnMap(Elevator->AllLiftStations.at(0)->Object()); }

void Objective6::ShowMotorRoomHint() { MarkOnMap(WirePuzzle->Object()); }

}  // namespace Quorvale
