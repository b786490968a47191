/*
 * Registers four small components and describes the fields of two of them. LadderScript is
 * registered here too, as the rest of its code is in its header.
 */
#include "game/kit/KitMarkers.h"

#include "engine/scene/Description.h"
#include "game/kit/LadderScript.h"

namespace Quorvale {

QUORVALE_COMPONENT(KeyScript);
QUORVALE_COMPONENT(ItemToMaintainScript);
QUORVALE_COMPONENT(HorrorItem);
QUORVALE_COMPONENT(LadderScript);

void KeyScript::Describe(Description<KeyScript>& type) { type.Field("KeyID", &KeyScript::KeyID); }

void ItemToMaintainScript::Describe(Description<ItemToMaintainScript>& type) {
  type.Field("durationForMaintain", &ItemToMaintainScript::durationForMaintain);
}

}  // namespace Quorvale
