/*
 * Puts items at randomly chosen spots when the scene starts. Start goes through the list, and each
 * entry that has ChangePositionOnStart set moves its ItemObject to one of its SpawnPositions.
 */
#include "game/level/ChangeItemPositionHandler.h"

#include "engine/scene/Description.h"

namespace Quorvale {

void ItemAndPositions::Describe(Description<ItemAndPositions>& type) {
  type.Field("ItemObject", &ItemAndPositions::ItemObject).Required();
  type.Field("ChangePositionOnStart", &ItemAndPositions::ChangePositionOnStart);
  type.Field("SpawnPositions", &ItemAndPositions::SpawnPositions).AtLeast(1);
}

// The item takes the spot's rotation as well as its position. The draw needs at least one spot,
// which is what AtLeast(1) in Describe asks for.
void ItemAndPositions::ChangePosition() const {
  const SceneObject& spot = *Random::Pick(SpawnPositions);
  ItemObject->SetPose(spot.Position(), spot.Rotation());
}

void ItemAndPositions::Initilize() const {
  if (ChangePositionOnStart) ChangePosition();
}

QUORVALE_COMPONENT(ChangeItemPositionHandler);

void ChangeItemPositionHandler::Describe(Description<ChangeItemPositionHandler>& type) {
  type.Field("pickableItemRandomSpawnsList",
             &ChangeItemPositionHandler::pickableItemRandomSpawnsList);
}

void ChangeItemPositionHandler::Start() {
  for (const ItemAndPositions& item : pickableItemRandomSpawnsList) item.Initilize();
}

}  // namespace Quorvale
