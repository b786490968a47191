// A double door that scene events open and shut. Each leaf takes its own time.
#pragma once

#include <array>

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
  using Rotations = std::array<Quat, 2>;

  void TurnLeaves(const Rotations& rotations);

  Rotations open_;
  Rotations closed_;
};

}  // namespace Quorvale
