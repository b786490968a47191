/*
 * Starts the operable item only if it has its data; one without it is logged and not announced to
 * the scans.
 */
#include "game/items/InteractCalling.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(InteractCalling);

void InteractCalling::Describe(Description<InteractCalling>& type) {
  InteractableItemBase::Describe(type);
  type.Field("OnInteractEvent", &InteractCalling::OnInteractEvent);
}

void InteractCalling::Start() {
  if (HasItemData()) {
    InteractableItemBase::Start();
  } else {
    Log::Info("No pickableItemData on {}", Object().name);
  }
}

}  // namespace Quorvale
