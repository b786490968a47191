/*
 * Runs the Doctor's routine between hunts. An operation lasts a random time and leads to a patrol
 * or to a trip to a random room, where he stays a while before he walks back to operate again. The
 * states don't refer to one another: each ends itself by handing the next one to
 * doctor.SwitchState, which calls that state's EnterState at once. Entering resets the timers, but
 * the patrol point outlives a visit.
 */
#include "game/enemies/DoctorRoutineStates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/DoctorAudioClipManager.h"
#include "game/enemies/DoctorStateManager.h"

namespace Quorvale {
namespace {

constexpr float kShortestOperation = 15;
constexpr float kLongestOperation = 23;
constexpr float kShortestPickup = 5;
constexpr float kLongestPickup = 15;
constexpr float kPickupFade = 0.2F;

// He stops short of a spot and facing the way he came; this squares him up to his work.
void SettleAt(DoctorStateManager& doctor, const SceneObject& spot) {
  constexpr float kTurnRate = 4;
  constexpr float kShuffleSpeed = 0.8F;
  const Vec3 position = doctor.Object().Position();
  doctor.TurnTowards(position + spot.Forward(), kTurnRate);
  doctor.StepTo(MoveTowards(position, spot.Position(), kShuffleSpeed * Time::Delta()));
}

}  // namespace

void D_OperationIdleState::EnterState(DoctorStateManager& doctor) {
  timer = 0;
  audioWasPlayed = false;
  operationTime = Random::Range(kShortestOperation, kLongestOperation);
  // The upper bound is half the operation, so the line falls due well before the end: an operation
  // of 20 seconds speaks between 1 and 10.
  audioPlayTime = Random::Range(1.0F, operationTime / 2);
  doctor.SetWeaponBehind(true);
  doctor.KeepToPatrolArea();
}

void D_OperationIdleState::UpdateState(DoctorStateManager& doctor) {
  SettleAt(doctor, *doctor.icuRoomWayPoint);
}

void D_OperationIdleState::HalfSecUpdate(DoctorStateManager& doctor) {
  timer += kTickSeconds;
  if (timer >= operationTime) {
    Random::Value() > 0.5F ? doctor.SwitchState(doctor.patrolState)
                           : doctor.SwitchState(doctor.icuToPickupState);
    // SwitchState has already run the next state's EnterState when it returns, so the weapon goes
    // back to his hand after that entry, not before it.
    doctor.SetWeaponBehind(false);
  } else if (timer > audioPlayTime && !audioWasPlayed) {
    // Takes Say's result, so a refused line leaves the flag false and is tried again at the next
    // tick.
    audioWasPlayed = doctor.docterAudioClipManager->Say(&DoctorAudioClipManager::GetOperationClip);
  }
}

void D_IcuToPickupState::EnterState(DoctorStateManager& doctor) {
  doctor.agent->SetDestination(Random::Pick(doctor.roomsWayPoints)->Position());
}

void D_IcuToPickupState::UpdateState(DoctorStateManager& doctor) {
  doctor.AnimateWalk();
  if (doctor.agent->Arrived()) doctor.SwitchState(doctor.pickupState);
}

void D_PickupState::EnterState(DoctorStateManager& doctor) {
  timer = 0;
  stayingTime = Random::Range(kShortestPickup, kLongestPickup);
  doctor.animator->CrossFade("Pickup", kPickupFade);
  doctor.animator->SetBool("pickup", true);
  doctor.animator->SetBool("move", false);
  doctor.SetWeaponBehind(true);
  doctor.KeepToPatrolArea();
}

void D_PickupState::HalfSecUpdate(DoctorStateManager& doctor) {
  timer += kTickSeconds;
  if (timer <= stayingTime) return;
  doctor.animator->SetBool("pickup", false);
  doctor.SwitchState(doctor.pickupToIcuState);
  doctor.SetWeaponBehind(false);
}

void D_PickupToIcuState::EnterState(DoctorStateManager& doctor) {
  doctor.agent->SetDestination(doctor.icuRoomWayPoint->Position());
}

void D_PickupToIcuState::UpdateState(DoctorStateManager& doctor) {
  doctor.AnimateWalk();
  if (doctor.agent->Arrived()) doctor.SwitchState(doctor.operationIdleState);
}

void D_PatrolState::EnterState(DoctorStateManager& doctor) {
  doctor.animator->SetBool("OnStartPatroling", true);
  SetOut(doctor);
}

void D_PatrolState::SetOut(DoctorStateManager& doctor) {
  doctor.agent->SetDestination(doctor.patrolPoints.at(currentPatrolPoint)->Position());
  currentPatrolState = PatrolState::patrol;
  idletimer = 0;
}

void D_PatrolState::UpdateState(DoctorStateManager& doctor) {
  if (currentPatrolState == PatrolState::patrol) {
    doctor.AnimateWalk();
    if (!doctor.agent->Arrived()) return;
    currentPatrolState = PatrolState::idleSearch;
    doctor.StandStill();
    doctor.KeepToPatrolArea();
    return;
  }

  idletimer += Time::Delta();
  if (idletimer < scoutTime) return;
  // With 3 points the index runs 0, 1, 2, and reaching 3 ends the round. It goes back to 0 before
  // ResumeRoutine, so the next patrol starts afresh and at() stays in range.
  if (++currentPatrolPoint < doctor.patrolPoints.size()) {
    SetOut(doctor);
  } else {
    currentPatrolPoint = 0;
    doctor.animator->SetBool("OnStartPatroling", false);
    doctor.ResumeRoutine();
  }
}

}  // namespace Quorvale
