// A hinged door. The player's tap toggles it unless it is locked or held shut by the story; the
// story and the Doctor move it with SetDoorState, which ignores both.
#pragma once

#include "game/items/ItemBase.h"
#include "game/level/PacedSubtitle.h"

namespace Quorvale {

class BoxCollider;

class Door : public InteractableItemBase {
 public:
  static void Describe(Description<Door>& type);

  void Awake() override;
  void Start() override;
  void Interact() override;

  void OnTouch();
  void SetDoorState(bool state);
  bool IsDoorOpen() const { return open; }

  bool ForceAccess = false;
  bool isLocked = false;
  bool NeedToFinishObjective = false;
  bool open = false;  // Where the leaf is going, not where it is.
  float DoorCloseAngle = 0;
  float DoorOpenAngle = 90;
  Ref<SceneObject> DoorRotator;
  Ref<BoxCollider> DoorCollider;  // Passable during a swing, so that it pushes nobody.
  Event<> OnDoorOpen;
  Event<> OnDoorClose;

 private:
  Routine Swing(float yaw, float seconds);

  RoutineHandle RotateIE;
  PacedSubtitle showPlayerDialogIE;
};

}  // namespace Quorvale
