/*
 * Locks the player in the ward until the keypad raises OnUnlock, then opens the door and starts
 * Objective4. StartObjective wires the lock to unlocktheDoor, which completes the objective once.
 * Finishing or skipping subscribes OnRespawn3, which relocks the room and rewires the lock so that
 * it opens the door without touching the story again.
 */
#include "game/story/Objective3.h"

#include "engine/scene/Description.h"
#include "game/level/Door.h"
#include "game/level/PinLock.h"
#include "game/scares/JumpScareTypeA.h"
#include "game/scares/PlayerTriggerCallBack.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr int kHintSeconds = 120;
constexpr int kPariAtDoorPercent = 50;

}  // namespace

void Objective3::Describe(Description<Objective3>& type) {
  type.Field("pinLock", &Objective3::pinLock).Required();
  type.Field("RoomDoor", &Objective3::RoomDoor).Required();
  type.Field("PariAppearAtDoor", &Objective3::PariAppearAtDoor).Required();
  type.Field("ChairJumpScare", &Objective3::ChairJumpScare).Required();
}

void Objective3::StartObjective() {
  if (isFinish) return;
  Director().CurrentObjective = 3;
  pinLock->SetCanUse(true);
  SetGoal("Escape the room");
  pinLock->OnUnlock.Add(this, &Objective3::unlocktheDoor);
  RoomDoor->isLocked = true;
  ArmHint("Password is on pari's report pad ", kHintSeconds);
  if (PlaySceneManager::GetRandomBool(kPariAtDoorPercent)) StartPariAppearAtDoorJumpScare();
  ChairJumpScare->StartCheckRoutine();
}

void Objective3::StartPariAppearAtDoorJumpScare() {
  // Armed a second time, she would appear twice over.
  RoomDoor->OnDoorOpen.RemoveAll(PariAppearAtDoor.Get());
  RoomDoor->OnDoorOpen.Add(PariAppearAtDoor.Get(), &JumpScareTypeA::StartJumpScare);
  PariAppearAtDoor->Object().SetActive(true);
}

void Objective3::unlocktheDoor() {
  if (isFinish) return;
  OpenRoomDoor();
  CompleteObjective();
}

void Objective3::OpenRoomDoor() {
  RoomDoor->isLocked = false;
  RoomDoor->SetDoorState(true);
}

void Objective3::CompleteObjective() {
  if (isFinish) return;
  isFinish = true;
  UIManager::Instance->CurrentObjectiveHasFinished();
  // Objective4 arms no hint until its door opens, so the ReDisableHint below still meets this
  // objective's own hint.
  Director().Objective4Man.StartObjective();
  UIManager::Instance->OnRespawnEvent.Add(this, &Objective3::OnRespawn3);
  HintManager::Instance->ReDisableHint();
}

void Objective3::OnRespawn3() {
  pinLock->ChangePassword();
  pinLock->SetCanUse(true);
  RoomDoor->isLocked = true;
  RoomDoor->SetDoorState(false);
  // The old listeners must go: unlocktheDoor returns at once when isFinish is set and would leave
  // the door shut, and repeated respawns would stack up OpenRoomDoor calls.
  pinLock->OnUnlock.Clear();
  pinLock->OnUnlock.Add(this, &Objective3::OpenRoomDoor);
  // A respawn arms her only when the prank is already complete.
  if (PlaySceneManager::GetRandomBool(kPariAtDoorPercent) &&
      Director().Objective4Man.voskaPrank->isComplete) {
    StartPariAppearAtDoorJumpScare();
  }
}

void Objective3::SkipThisObjective() {
  // StartObjective has not subscribed unlocktheDoor on this path, so unlocking the pad does not
  // start Objective4.
  pinLock->Unlocked();
  RoomDoor->isLocked = false;
  isFinish = true;
  UIManager::Instance->OnRespawnEvent.Add(this, &Objective3::OnRespawn3);
}

}  // namespace Quorvale
