/*
 * Lists an item kind's settings by name for the engine; the pickable and interactable kinds add no
 * fields of their own.
 */
#include "game/items/ItemDataBase.h"

#include "engine/scene/Description.h"

namespace Quorvale {

void ItemDataBase::Describe(Description<ItemDataBase>& type) {
  type.Field("itemType", &ItemDataBase::itemType);
  // Consulted after an interaction; a picked item leaves its scan whatever this says.
  type.Field("allowMultiInteractions", &ItemDataBase::allowMultiInteractions);
  type.Field("angleFactor", &ItemDataBase::angleFactor);
  type.Field("AccessAngleDegree", &ItemDataBase::AccessAngleDegree);
  type.Field("minDistance", &ItemDataBase::minDistance);
  type.Field("interactableMessage", &ItemDataBase::interactableMessage);
  type.Field("interactableMessage2", &ItemDataBase::interactableMessage2);
  type.Field("outlineThickness", &ItemDataBase::outlineThickness);
}

}  // namespace Quorvale
