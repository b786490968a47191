// What the Doctor does about the player: he runs him down, strikes, stands over him, searches for
// him, or goes to see what made a noise.
#pragma once

#include <utility>

#include "engine/base/Ref.h"
#include "game/enemies/DoctorBaseState.h"

namespace Quorvale {

class SceneObject;

class D_ChaseState : public DoctorBaseState {
 public:
  D_ChaseState() : DoctorBaseState("D_ChaseState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
  void HalfSecUpdate(DoctorStateManager& doctor) override;

  bool isDialogPlayed = false;
};

// The blow itself comes from the events of the attack animation.
class D_AttackState : public DoctorBaseState {
 public:
  D_AttackState() : DoctorBaseState("D_AttackState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
};

class D_CinematicIdleState : public DoctorBaseState {
 public:
  D_CinematicIdleState() : DoctorBaseState("D_CinematicIdleState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
};

// He looks around where he lost the player, and then at each of the two nearest search points.
class D_SearchState : public DoctorBaseState {
 public:
  enum class SearchState { idleSearch, closestLocationSearch };

  D_SearchState() : DoctorBaseState("D_SearchState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
  void HalfSecUpdate(DoctorStateManager& doctor) override;

  // The nearest first; of two as near, the earlier in the list.
  static std::pair<Ref<SceneObject>, Ref<SceneObject>> GetTwoClosestSearchPoints(
      const DoctorStateManager& doctor);

  SearchState currentSearchState = SearchState::idleSearch;
  float idletimer = 0;
  Ref<SceneObject> closest1;
  Ref<SceneObject> closest2;
  int searchNumber = 1;  // The point he goes to next. A search that is broken off keeps it.
  float bgmStopTimer = 0;

 private:
  void MoveOn(DoctorStateManager& doctor);
};

class D_NoiseDetectionState : public DoctorBaseState {
 public:
  D_NoiseDetectionState() : DoctorBaseState("D_NoiseDetectionState") {}

  void EnterState(DoctorStateManager& doctor) override;
  void UpdateState(DoctorStateManager& doctor) override;
};

}  // namespace Quorvale
