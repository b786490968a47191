/*
 * Places one marker on the floor map and decides whether it shows. MapManager creates the marker's
 * object and calls the refreshes. A point that has been started also refreshes itself on the
 * shared one-second event, so PointTransform must be set before the first tick.
 */
#include "game/ui/MapLocatedPoint.h"

#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimedGameEvents.h"
#include "game/items/InventoryManager.h"
#include "game/scares/RainSFX.h"
#include "game/ui/MapManager.h"

namespace Quorvale {

void MapLocatedPoint::Describe(Description<MapLocatedPoint>& type) {
  type.Field("MapFloorNumber", &MapLocatedPoint::MapFloorNumber);
  type.Field("PointTemplate", &MapLocatedPoint::PointTemplate);
  type.Field("OriginObject", &MapLocatedPoint::OriginObject);
  type.Field("SyncRotation", &MapLocatedPoint::SyncRotation);
}

void MapLocatedPoint::StartRefreshContinue() {
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &MapLocatedPoint::RefreshContinue);
}

void MapLocatedPoint::StopRefreshContinue() {
  TimedGameEvents::OnOneSecondTimedEvent.Remove(this, &MapLocatedPoint::RefreshContinue);
}

void MapLocatedPoint::RefreshContinue(float /*currentTime*/) {
  // A hidden tick ends here, so ShowHide, the floor and the place keep their last values.
  if (Random::Range(0, 10) < 5) return PointTransform->Object().SetActive(false);
  ShowHide = !ShowHide;
  FindFloor();
  RefreshLocation();
}

// Without an object the floor number stays as it was.
void MapLocatedPoint::FindFloor() {
  if (OriginObject) MapFloorNumber = RainSFX::Instance->WhichFloorObjectIs(*OriginObject);
}

void MapLocatedPoint::RefreshLocation() const {
  RefreshVisibility();
  if (!OriginObject) return;
  const Vec3 place = OriginObject->Position();
  // World z runs along the map's x and world x runs down its y; height is dropped. At a scale of
  // 2, an object at x 3, z 5 lands at (10, -6).
  PointTransform->position = Vec2(place.z, -place.x) * MapManager::Instance->ScaleDivident;
}

void MapLocatedPoint::RefreshVisibility() const {
  // A marked item may have been used up since, or be in the bag, whose ring is nowhere on the map.
  const bool inWorld = OriginObject && OriginObject->GetInParents<InventoryManager>() == nullptr;
  PointTransform->Object().SetActive(inWorld &&
                                     MapFloorNumber == MapManager::Instance->CurrentSelectedMap);
}

}  // namespace Quorvale
