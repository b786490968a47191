// A panel that slides, in real time, between where it was laid out and a place off the screen.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class RectTransform;

class SlideHideShow : public CanvasElement {
 public:
  static void Describe(Description<SlideHideShow>& type);
  void Validate() override;
  void Awake() override;
  void LateUpdate() override;
  // Once it is away it is not drawn, so it cannot show at the edge of an unusual window.
  void Affect(Surface& surface) const override;

  // Takes the panel's present place as the shown one.
  void Initialize();
  void ShowThis() { SlideTo(0); }
  void HideThis() { SlideTo(1); }
  void ShowThisNow() { JumpTo(0); }
  void HideThisNow() { JumpTo(1); }

  bool HideOnAwake = false;
  float moveDuration = 0.5F;
  Ref<RectTransform> HideTransform;  // When hidden, the panel's pivot is on this one's.

 private:
  void SlideTo(float hidden);
  void JumpTo(float hidden);
  void Place(float hidden);

  // The slide is kept as a fraction, not as pixels, so that it stays right when the window changes.
  float hidden_ = 0;
  Ref<RectTransform> uiElement;
  Vec2 showPos;
  RoutineHandle slide_;
};

}  // namespace Quorvale
