// The area of the screen that is swiped to look around.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/player/ControlMovementDirection.h"

namespace Quorvale {

class Touchpad : public PointerHandler {
 public:
  static void Describe(Description<Touchpad>& type);
  void Awake() override;
  void Update() override;
  void OnDisable() override { ResetValues(); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  void ResetValues();

  static inline Ref<Touchpad> Instance;

  bool PreserveInertia = true;  // The values glide to 0 after the finger lifts.
  float Friction = 3;
  float Sensitivity = 1;
  ControlMovementDirection ControlMoveAxis = ControlMovementDirection::Both;
  // The latest drag in pixels, times the sensitivity.
  float HorizontalValue = 0;
  float VerticalValue = 0;

 private:
  std::uint64_t lastDragFrameNumber_ = 0;
  bool isCurrentlyTweaking_ = false;
};

}  // namespace Quorvale
