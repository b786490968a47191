/*
 * Enter and exit both pass one filter: the collider must be a sphere and its object tagged Player,
 * so a collider of another shape changes nothing.
 */
#include "game/level/RoomModelsActive.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(RoomModelsActive);

void RoomModelsActive::Describe(Description<RoomModelsActive>& type) {
  type.Field("interior", &RoomModelsActive::interior).Required();
}

void RoomModelsActive::Show(const Collider& other, bool shown) const {
  const bool isSphere = dynamic_cast<const SphereCollider*>(&other) != nullptr;
  if (isSphere && other.Object().tag == "Player") interior->SetActive(shown);
}

}  // namespace Quorvale
