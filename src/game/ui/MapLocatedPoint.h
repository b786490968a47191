// One marker of the floor map. Whoever adds it keeps the record, which must stay where it is.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class RectTransform;
struct Prefab;

struct MapLocatedPoint : Referent {
  static constexpr int kFindFloor = 10;  // The floor is worked out when the marker is added.

  static void Describe(Description<MapLocatedPoint>& type);

  // Each second the marker is then, with even chance, hidden or shown where its object now is.
  void StartRefreshContinue();
  void StopRefreshContinue();
  void RefreshContinue(float currentTime);
  void RefreshLocation() const;
  void RefreshVisibility() const;
  void FindFloor();

  int MapFloorNumber = kFindFloor;
  Asset<Prefab> PointTemplate;  // The map's default if there is none.
  Ref<RectTransform> PointTransform;
  Ref<SceneObject> OriginObject;
  bool SyncRotation = false;
  bool ShowHide = false;  // Flips with every second in which the marker is not hidden.
};

}  // namespace Quorvale
