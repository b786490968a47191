// A lever box, whose handle swings between an off and an on angle.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioSource;
class InteractCalling;

class ElectricBox : public Component {
 public:
  static void Describe(Description<ElectricBox>& type);

  void Start() override;

  // Both are ignored while the handle moves.
  void OnHandleClick();
  void SetHandle(bool state);
  void SetAccessHandle(bool state);

  bool CanAccessHandle = false;
  bool isHandleOn = false;
  float OnRotation = 0;
  float OffRotation = 180;
  Ref<SceneObject> HandleObj;
  Ref<AudioSource> MainSource;
  Ref<InteractCalling> interact;
  Event<> OnHandleOn;  // As a move begins.
  Event<> OnHandleOff;
  Event<bool> OnHandleChange;  // As a move ends, and also at once from SetHandle.

 private:
  void Throw(bool on);
  Routine MoveHandle(bool on);

  RoutineHandle UseHandleIE;
};

}  // namespace Quorvale
