/*
 * Turns finger drags into two look values that hold the latest drag, not a sum. Update decides how
 * they end: a resting finger clears them, and after a lift they glide towards 0 if inertia is
 * kept.
 */
#include "game/player/Touchpad.h"

#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

// A finger that has not moved for longer than this is resting.
constexpr std::uint64_t kRestFrames = 2;

}  // namespace

QUORVALE_COMPONENT(Touchpad);

void Touchpad::Describe(Description<Touchpad>& type) {
  type.Field("PreserveInertia", &Touchpad::PreserveInertia);
  type.Field("Friction", &Touchpad::Friction);
  type.Field("Sensitivity", &Touchpad::Sensitivity);
  type.Field("ControlMoveAxis", &Touchpad::ControlMoveAxis);
}

void Touchpad::Awake() { Instance = this; }

void Touchpad::Update() {
  if (isCurrentlyTweaking_) {
    // A drag in frame 10 still counts in frame 12 and is cleared in frame 13.
    if (lastDragFrameNumber_ + kRestFrames < Time::Frame()) ResetValues();
  } else if (PreserveInertia) {
    // With friction 3 and a frame of 0.02 seconds, each value loses 6% in that frame.
    HorizontalValue = Lerp(HorizontalValue, 0.0F, Friction * Time::Delta());
    VerticalValue = Lerp(VerticalValue, 0.0F, Friction * Time::Delta());
  }
}

void Touchpad::OnPointerDown(const Pointer& pointer) {
  isCurrentlyTweaking_ = true;
  OnDrag(pointer);
}

void Touchpad::OnDrag(const Pointer& pointer) {
  using enum ControlMovementDirection;
  // An axis that is not allowed keeps its value.
  if (Allows(ControlMoveAxis, Horizontal)) HorizontalValue = Sensitivity * pointer.delta.x;
  if (Allows(ControlMoveAxis, Vertical)) VerticalValue = Sensitivity * pointer.delta.y;
  lastDragFrameNumber_ = Time::Frame();
}

void Touchpad::OnPointerUp(const Pointer& /*pointer*/) {
  isCurrentlyTweaking_ = false;
  if (!PreserveInertia) ResetValues();
}

void Touchpad::ResetValues() { HorizontalValue = VerticalValue = 0; }

}  // namespace Quorvale
