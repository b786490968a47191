// What the Doctor does while he knows of no one: he operates, fetches something from a room and
// comes back, or walks his round.
#pragma once

#include <cstddef>

#include "game/enemies/DoctorBaseState.h"

namespace Quorvale {

class D_OperationIdleState : public DoctorBaseState {
 public:
  D_OperationIdleState() : DoctorBaseState("D_OperationIdleState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
  void HalfSecUpdate(DoctorStateManager& doctor) override;

  float operationTime = 0;
  float timer = 0;
  float audioPlayTime = 0;
  bool audioWasPlayed = false;
};

class D_IcuToPickupState : public DoctorBaseState {
 public:
  D_IcuToPickupState() : DoctorBaseState("D_IcuToPickupState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
};

class D_PickupState : public DoctorBaseState {
 public:
  D_PickupState() : DoctorBaseState("D_PickupState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void HalfSecUpdate(DoctorStateManager& doctor) override;

  float timer = 0;
  float stayingTime = 0;
};

class D_PickupToIcuState : public DoctorBaseState {
 public:
  D_PickupToIcuState() : DoctorBaseState("D_PickupToIcuState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
};

// A round that is broken off goes on, the next time, from the point he was making for.
class D_PatrolState : public DoctorBaseState {
 public:
  enum class PatrolState { idleSearch, patrol };

  D_PatrolState() : DoctorBaseState("D_PatrolState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;

  PatrolState currentPatrolState = PatrolState::idleSearch;
  float idletimer = 0;
  std::size_t currentPatrolPoint = 0;
  float scoutTime = 5;

 private:
  void SetOut(DoctorStateManager& doctor);
};

}  // namespace Quorvale
