// The lift's cabin. A trip is not a ride: half way through, behind closed doors, the cabin and
// whoever stands in it jump to the other landing.
#pragma once

#include "game/level/LiftGate.h"

namespace Quorvale {

class AudioSource;
class CustomBoxCollider;
class FloorLiftStation;

// Marks an object that the cabin may carry.
class CanLift : public Component {
 public:
  void Start() override;
  void ResetPrent();

  bool IsInLift = false;
  Ref<SceneObject> ParentObject;
};

class ElevatorMan : public LiftGate {
 public:
  static void Describe(Description<ElevatorMan>& type);

  ElevatorMan();
  void Awake() override;
  void Start() override { SetHasElectcity(HasElecticity); }

  void SetHasElectcity(bool state);
  void LiftBtnCE();
  void GoToFloor(Ref<FloorLiftStation> target);
  bool Travelling() const { return CallLiftIE.Running(); }

  static inline Ref<ElevatorMan> Instance;

  bool HasElecticity = false;
  bool IsNeeded = false;
  bool isPlayerInLift = false;
  float TravelTime = 15;
  Ref<SceneObject> Body;
  std::vector<Ref<FloorLiftStation>> AllLiftStations;
  Ref<FloorLiftStation> CurrentStation;
  std::vector<Ref<CanLift>> CanLiftObjectsList;
  std::vector<Ref<CanLift>> ObjectsUnderLift;
  Ref<AudioSource> BGM;
  Ref<CustomBoxCollider> DetactorInRange;
  Event<> OnLiftAccess;
  // Raised before the riders are released, so isPlayerInLift still tells who came along.
  Event<Ref<FloorLiftStation>> OnLiftReachAtStation;

 private:
  Routine Travel(Ref<FloorLiftStation> target);
  Routine BlinkArrows(Ref<FloorLiftStation> target);
  void OpenAt(Ref<FloorLiftStation> station);
  void AttachRiders();
  void ReleaseStrays();
  void Release(const Ref<CanLift>& rider);

  RoutineHandle CallLiftIE;
};

}  // namespace Quorvale
