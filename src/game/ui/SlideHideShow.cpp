/*
 * Slides a panel between its shown and hidden places. ShowThis and HideThis ease hidden_ from 0
 * for shown to 1 for hidden, the Now forms jump, and both go through Place, which turns the
 * fraction into a position. Validate must run first, as it finds uiElement.
 */
#include "game/ui/SlideHideShow.h"

#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/InterfaceSound.h"

namespace Quorvale {

QUORVALE_COMPONENT(SlideHideShow);

void SlideHideShow::Describe(Description<SlideHideShow>& type) {
  type.Field("HideOnAwake", &SlideHideShow::HideOnAwake);
  type.Field("moveDuration", &SlideHideShow::moveDuration);
  type.Field("HideTransform", &SlideHideShow::HideTransform).Required();
  type.Operation("ShowThis", &SlideHideShow::ShowThis);
  type.Operation("HideThis", &SlideHideShow::HideThis);
  type.Operation("ShowThisNow", &SlideHideShow::ShowThisNow);
  type.Operation("HideThisNow", &SlideHideShow::HideThisNow);
}

void SlideHideShow::Validate() {
  uiElement = Object().Get<RectTransform>();
  if (!uiElement) throw ContentError("a sliding panel needs a RectTransform");
  // A target inside the panel would move along with it, and the panel would chase it.
  if (HideTransform->Object().IsWithin(Object())) {
    throw ContentError("HideTransform must not slide with the panel");
  }
  showPos = uiElement->position;
}

void SlideHideShow::Awake() { Initialize(); }

void SlideHideShow::Initialize() {
  // While the panel is even partly hidden, its position is not the shown one and must not be taken
  // for it.
  if (hidden_ == 0) showPos = uiElement->position;
  if (HideOnAwake) HideThisNow();
}

void SlideHideShow::LateUpdate() {
  // Works out the place again each frame, as the target may move with the window. A fully shown
  // panel is left alone.
  if (hidden_ > 0) Place(hidden_);
}

void SlideHideShow::Affect(Surface& surface) const {
  // Past halfway the panel takes no more input, though it is still drawn.
  if (hidden_ > 0.5F) surface.interactable = false;
  if (hidden_ == 1) surface.alpha = 0;
}

void SlideHideShow::SlideTo(float hidden) {
  Object().SetActive(true);
  // Still inactive means that a parent is off, so the panel goes to its end state without a slide
  // or a sound.
  if (!Object().Active()) return JumpTo(hidden);
  // Starts from the present fraction, so a panel turned back at 0.4 moves on from there without a
  // jump.
  const auto step = [this, from = hidden_, hidden](float t) { Place(Lerp(from, hidden, t)); };
  Restart(slide_, Ease(moveDuration, Clock::Real, step));
  PlayInterfaceSound("swap slider");
}

void SlideHideShow::JumpTo(float hidden) {
  // A slide still running would move the panel away again at its next step.
  slide_.Stop();
  Place(hidden);
}

void SlideHideShow::Place(float hidden) {
  hidden_ = hidden;
  const Vec2 hidePos = uiElement->PositionAt(HideTransform->ScreenPosition());
  uiElement->position = Lerp(showPos, hidePos, hidden);
}

}  // namespace Quorvale
