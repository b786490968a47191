// The on-screen stick that moves the player.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/player/ControlMovementDirection.h"

namespace Quorvale {

class Image;
class RectTransform;

class SimpleJoystick : public PointerHandler {
 public:
  static void Describe(Description<SimpleJoystick>& type);
  void Awake() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  void Hide(bool isHidden);

  static inline Ref<SimpleJoystick> Instance;

  float MovementRange = 50;  // In canvas units.
  bool HideOnRelease = false;
  // With SnapsToFinger, the base follows a finger that goes beyond the range.
  bool MoveBase = true;
  bool SnapsToFinger = true;
  ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
  Ref<Image> JoystickBase;
  Ref<Image> Stick;
  Event<> OnDragEvent;
  // Each from -1 to 1.
  float HorizontalValue = 0;
  float VerticalValue = 0;

 private:
  Ref<RectTransform> baseTransform_;
  Ref<RectTransform> stickTransform_;
  Vec2 initialBasePosition_;
  Vec2 initialStickPosition_;
  Vec2 intermediateStickPosition_;  // Where the stick counts as centred.
};

}  // namespace Quorvale
