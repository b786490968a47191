/*
 * Collects doors as each announces itself in its Start, so a door that does so while this
 * component is disabled stays off the list.
 */
#include "game/level/DoorsManager.h"

#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/level/Door.h"

namespace Quorvale {

QUORVALE_COMPONENT(DoorsManager);

void DoorsManager::OnEnable() {
  QuorvaleGameEvents::OnDoorInitialized.Add(this, &DoorsManager::OnDoorInitialized);
}

void DoorsManager::OnDisable() { QuorvaleGameEvents::OnDoorInitialized.RemoveAll(this); }

void DoorsManager::SetForceAccessAllDoors(bool state) {
  for (const Ref<Door>& door : AllDoorsOnScene) {
    if (door) door->ForceAccess = state;
  }
}

void DoorsManager::OnDoorInitialized(Ref<Door> newDoor) {
  // A door that announces itself twice is listed once.
  if (std::ranges::count(AllDoorsOnScene, newDoor) == 0) AllDoorsOnScene.push_back(newDoor);
}

}  // namespace Quorvale
