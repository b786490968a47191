/*
 * Update lights the highlight, Affect dims and locks the surface, and a release inside becomes a
 * tap for the derived class.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace Quorvale {
namespace {

constexpr float kLockedAlpha = 0.35F;
constexpr float kHoverAlpha = 0.7F;
constexpr float kHighlightPerSecond = 7;

}  // namespace

void Selectable::Describe(Description<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable);
  type.Field("highlight", &Selectable::highlight);
}

void Selectable::Update() {
  if (!highlight) return;
  const Ui& ui = Service<Ui>();
  if (ui.IsPressed(Object())) {
    // A press shows at once, while hovering fades: 0 to 0.7 at 7 a second takes a tenth of a
    // second.
    highlight->alpha = 1;
  } else {
    highlight->alpha = MoveTowards(highlight->alpha, ui.IsHovered(Object()) ? kHoverAlpha : 0,
                                   kHighlightPerSecond * Time::Delta(Clock::Real));
  }
}

void Selectable::OnDisable() {
  if (highlight) highlight->alpha = 0;
}

void Selectable::Affect(Surface& surface) const {
  if (interactable) return;
  // Multiplied, so that it adds to any fade already on the surface.
  surface.alpha *= kLockedAlpha;
  surface.interactable = false;
}

void Selectable::OnPointerUp(const Pointer& pointer) {
  // Sliding off before letting go therefore cancels the tap.
  if (pointer.releasedInside) OnTap();
}

bool Selectable::IsInteractable() const { return Surface::Of(Object()).interactable; }

}  // namespace Quorvale
