// A double door that scene events open and shut. Each leaf takes its own time.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class DoorMan : public Component {
 public:
  static void Describe(Description<DoorMan>& type);

  void Awake() override;

  void OpenDoors();
  void CloseDoors();
  void ResetAnimatino() { StopAllRoutines(); }

  Ref<SceneObject> Door0Obj;
  Ref<SceneObject> Door1Obj;
  float Open0Degree = 0;
  float Open1Degree = 0;

 private:
  void TurnLeaves(const Quat& rotation0, const Quat& rotation1);

  Quat OpenDoor0Rotation;
  Quat OpenDoor1Rotation;
  Quat CloseDoor0Rotation;
  Quat CloseDoor1Rotation;
};

}  // namespace Quorvale
