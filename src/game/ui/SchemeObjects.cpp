/*
 * Switches two lists of objects on or off, in opposite ways, by the control scheme in force when
 * Apply runs.
 */
#include "game/ui/SchemeObjects.h"

#include "engine/scene/Description.h"
#include "game/player/AdvancedGameManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(SchemeObjects);

void SchemeObjects::Describe(Description<SchemeObjects>& type) {
  type.Field("keyboard", &SchemeObjects::keyboard);
  type.Field("touch", &SchemeObjects::touch);
}

void SchemeObjects::Apply() const {
  for (const auto& object : keyboard) object->SetActive(AdvancedGameManager::isPcControls);
  // Runs second, so an object in both lists ends up as touch wants it.
  for (const auto& object : touch) object->SetActive(!AdvancedGameManager::isPcControls);
}

}  // namespace Quorvale
