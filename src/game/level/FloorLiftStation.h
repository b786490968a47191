// The lift's landing on one floor.
#pragma once

#include "game/level/LiftGate.h"

namespace Quorvale {

class ElevatorMan;

class FloorLiftStation : public LiftGate {
 public:
  // What OnAcess passes.
  static constexpr int kCalled = 0;
  static constexpr int kNoPower = 1;

  static void Describe(Description<FloorLiftStation>& type);

  FloorLiftStation();
  void Start() override;

  void CallBtnCE();
  void ShowArrows(bool up, bool down);

  Ref<SceneObject> UpArrow;
  Ref<SceneObject> DownArrow;
  Ref<SceneObject> LandingPos;
  int floorNumber = 0;
  Ref<FloorLiftStation> StationToGO;  // Where the cabin's button leads from here.
  Ref<ElevatorMan> Main;
  Event<Ref<FloorLiftStation>, int> OnAcess;
};

}  // namespace Quorvale
