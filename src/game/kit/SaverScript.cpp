/*
 * Stores SavingIndex when the player enters, and only ever raises the stored number.
 */
#include "game/kit/SaverScript.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(SaverScript);

void SaverScript::Describe(Description<SaverScript>& type) {
  type.Field("SavingIndex", &SaverScript::SavingIndex);
}

void SaverScript::OnTriggerEnter(Collider& other) {
  Preferences& preferences = Service<Preferences>();
  // With nothing stored, -1 lets even point 0 save; after point 3, entering 2 or 3 changes
  // nothing.
  if (other.Object().tag != "Player" || preferences.GetInt(kKey, -1) >= SavingIndex) return;
  preferences.SetInt(kKey, SavingIndex);
  preferences.Save();
}

}  // namespace Quorvale
