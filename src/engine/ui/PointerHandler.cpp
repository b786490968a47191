/*
 * Registers the press and release events under the names a scene binds to.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(PointerTrigger);

void PointerTrigger::Describe(Description<PointerTrigger>& type) {
  type.Field("OnDown", &PointerTrigger::OnDown);
  type.Field("OnUp", &PointerTrigger::OnUp);
}

}  // namespace Quorvale
