/*
 * Passes a group's alpha and locks on to the surface that its descendants inherit.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Description<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Affect(Surface& surface) const {
  // Groups nest: 0.5 within 0.5 gives 0.25, and an inner group can't unlock what an outer one
  // locks.
  surface.alpha *= alpha;
  surface.interactable &= interactable;
  surface.blocksPointers &= blocksRaycasts;
}

}  // namespace Quorvale
