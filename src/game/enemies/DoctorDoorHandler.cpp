/*
 * Holds at most one door open at a time. Each LateUpdate looks for the nearest door in range, and
 * isDoorChecked remembers that one has been opened, so SetDoorState is called only on a change.
 */
#include "game/enemies/DoctorDoorHandler.h"

#include "engine/scene/Description.h"
#include "game/level/Door.h"
#include "game/level/DoorsManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(DoctorDoorHandler);

void DoctorDoorHandler::Describe(Description<DoctorDoorHandler>& type) {
  type.Field("detectionRange", &DoctorDoorHandler::detectionRange);
}

void DoctorDoorHandler::LateUpdate() {
  Door* door = FindDoorInRange();
  // While one door is held, another that comes nearer is neither opened nor remembered. The first
  // is shut only when no door at all is in range.
  if (door != nullptr && !isDoorChecked) {
    nearestDoor = door;
    isDoorChecked = true;
    door->SetDoorState(true);
  } else if (door == nullptr && isDoorChecked) {
    // The door may have gone since it was opened.
    if (nearestDoor) nearestDoor->SetDoorState(false);
    nearestDoor = nullptr;
    isDoorChecked = false;
  }
}

Door* DoctorDoorHandler::FindDoorInRange() const {
  Door* nearest = nullptr;
  // Starting from the range makes it the limit as well: a door at exactly that distance does not
  // count.
  float nearestDistance = detectionRange;
  for (const Ref<Door>& door : DoorsManager::Instance->AllDoorsOnScene) {
    if (!door) continue;
    const float distance = Distance(door->Object().Position(), Object().Position());
    if (distance < nearestDistance) {
      nearest = door.Get();
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace Quorvale
