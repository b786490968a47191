/*
 * Turns a finger's drag on the screen into two values from -1 to 1, and moves the images of the
 * stick and its base to match. Drags are measured from a centre, which a press can set under the
 * finger and a long drag can pull along. Releasing puts images, centre and values back to where
 * Awake found them or to 0.
 */
#include "game/player/SimpleJoystick.h"

#include "engine/scene/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale {

QUORVALE_COMPONENT(SimpleJoystick);

void SimpleJoystick::Describe(Description<SimpleJoystick>& type) {
  type.Field("MovementRange", &SimpleJoystick::MovementRange);
  type.Field("HideOnRelease", &SimpleJoystick::HideOnRelease);
  type.Field("MoveBase", &SimpleJoystick::MoveBase);
  type.Field("SnapsToFinger", &SimpleJoystick::SnapsToFinger);
  type.Field("JoystickMoveAxis", &SimpleJoystick::JoystickMoveAxis);
  type.Field("JoystickBase", &SimpleJoystick::JoystickBase).Required();
  type.Field("Stick", &SimpleJoystick::Stick).Required();
  type.Field("OnDragEvent", &SimpleJoystick::OnDragEvent);
}

void SimpleJoystick::Awake() {
  Instance = this;
  baseTransform_ = JoystickBase->Object().Get<RectTransform>();
  stickTransform_ = Stick->Object().Get<RectTransform>();
  initialBasePosition_ = baseTransform_->position;
  initialStickPosition_ = intermediateStickPosition_ = stickTransform_->position;
  if (HideOnRelease) Hide(true);
}

void SimpleJoystick::OnPointerDown(const Pointer& pointer) {
  if (HideOnRelease) Hide(false);
  // A fixed stick treats the press as a drag and jumps to the finger at once. A snapping one moves
  // its centre there instead, so the values stay 0 until the finger moves.
  if (!SnapsToFinger) return OnDrag(pointer);
  baseTransform_->SetScreenPosition(pointer.position);
  stickTransform_->SetScreenPosition(pointer.position);
  intermediateStickPosition_ = stickTransform_->position;
}

void SimpleJoystick::OnDrag(const Pointer& pointer) {
  using enum ControlMovementDirection;
  Vec2 offset = stickTransform_->PositionAt(pointer.position) - intermediateStickPosition_;
  if (!Allows(JoystickMoveAxis, Horizontal)) offset.x = 0;
  if (!Allows(JoystickMoveAxis, Vertical)) offset.y = 0;

  if (const float length = glm::length(offset); length > MovementRange) {
    // With a range of 50, an offset of (60, 80) has length 100, so the excess is (30, 40) and the
    // offset shrinks to (30, 40), giving the values 0.6 and 0.8.
    const Vec2 excess = offset * (1 - MovementRange / length);
    offset -= excess;
    if (MoveBase && SnapsToFinger) {
      // Base and centre move by the same excess, so the stick stays under the finger at the rim.
      baseTransform_->position += excess;
      intermediateStickPosition_ += excess;
    }
  }
  stickTransform_->position = intermediateStickPosition_ + offset;
  HorizontalValue = std::clamp(offset.x / MovementRange, -1.0F, 1.0F);
  VerticalValue = std::clamp(offset.y / MovementRange, -1.0F, 1.0F);
  // Raised after both values are set, so listeners read those of this drag.
  OnDragEvent.Raise();
}

void SimpleJoystick::OnPointerUp(const Pointer& /*pointer*/) {
  baseTransform_->position = initialBasePosition_;
  // The centre is restored along with the stick, since a press or a long drag may have moved it.
  stickTransform_->position = intermediateStickPosition_ = initialStickPosition_;
  HorizontalValue = VerticalValue = 0;
  if (HideOnRelease) Hide(true);
}

void SimpleJoystick::Hide(bool isHidden) {
  JoystickBase->Object().SetActive(!isHidden);
  Stick->Object().SetActive(!isHidden);
}

}  // namespace Quorvale
