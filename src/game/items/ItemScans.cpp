#include "game/items/ItemScans.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/TimedGameEvents.h"
#include "game/items/ItemBase.h"
#include "game/player/TouchpadFPSLook.h"

namespace Quorvale {
namespace {

// How far off the middle of the view an item is, if it is in its cone and faces the viewer.
std::optional<float> ViewAngle(const SceneObject& viewpoint, const ItemBase& item) {
  const ItemDataBase& data = item.ItemData();
  const float facing = AngleBetween(viewpoint.Forward(), item.Object().Forward());
  const float angle =
      AngleBetween(item.Object().Position() - viewpoint.Position(), viewpoint.Forward());
  if (180 - facing >= data.angleFactor || angle > data.AccessAngleDegree) return std::nullopt;
  return angle;
}

}  // namespace

template <class Item>
void ItemScan<Item>::OnEnable() {
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &ItemScan::Scan);
  started_.Add(this, &ItemScan::Register);
  used_.Add(this, &ItemScan::OnUsed);
  QuorvaleGameEvents::OnCameraInitialized.Add(this, &ItemScan::OnCameraInitialized);
}

template <class Item>
void ItemScan<Item>::OnDisable() {
  TimedGameEvents::OnOneSecondTimedEvent.RemoveAll(this);
  started_.RemoveAll(this);
  used_.RemoveAll(this);
  QuorvaleGameEvents::OnCameraInitialized.RemoveAll(this);
}

template <class Item>
void ItemScan<Item>::Register(Ref<Item> item) {
  if (std::ranges::count(items_, item) == 0) items_.push_back(item);
}

template <class Item>
void ItemScan<Item>::OnUsed(Ref<Item> item) {
  if (!item || std::ranges::count(items_, item) == 0) return;
  if (!OutlastsUse(*item)) std::erase(items_, item);
  offered_.Raise(nullptr);
}

template <class Item>
void ItemScan<Item>::OnCameraInitialized(Ref<TouchpadFPSLook> look) {
  viewpoint_ = &look->Object();
}

template <class Item>
Ref<Item> ItemScan<Item>::Choose() const {
  if (!viewpoint_) return nullptr;
  Ref<Item> chosen;
  Ref<Item> nearest;
  float nearestDistance = kInfinity;
  float bestAngle = 180;
  for (const Ref<Item>& item : items_) {
    if (!item || !item->HasItemData()) continue;
    const float distance = Distance(viewpoint_->Position(), item->Object().Position());
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = item;
    }
    if (distance >= item->ItemData().minDistance) continue;

    // It is the nearest so far that is tested, so an item hides the farther ones that follow it.
    const std::optional<float> angle = ViewAngle(*viewpoint_, *nearest);
    if (angle && *angle < bestAngle) {
      bestAngle = *angle;
      chosen = nearest;
    }
  }
  return chosen;
}

template class ItemScan<PickableItemBase>;
template class ItemScan<InteractableItemBase>;

QUORVALE_COMPONENT(PickableItemsHandler);
QUORVALE_COMPONENT(InteractableItemsHandler);
QUORVALE_COMPONENT(ShowDistanceSphere);

PickableItemsHandler::PickableItemsHandler()
    : ItemScan(QuorvaleGameEvents::OnPickableItemsInitialized,
               QuorvaleGameEvents::OnPickableItemPicked,
               QuorvaleGameEvents::OnPickableItemAvailableToPick) {}

InteractableItemsHandler::InteractableItemsHandler()
    : ItemScan(QuorvaleGameEvents::OnInteractableItemsInitialized,
               QuorvaleGameEvents::OnInteractableItemHasBeenInteracted,
               QuorvaleGameEvents::OnInteractableItemAvailableToPick) {}

bool InteractableItemsHandler::OutlastsUse(const InteractableItemBase& item) const {
  return item.ItemData().allowMultiInteractions;
}

void ShowDistanceSphere::Describe(Description<ShowDistanceSphere>& type) {
  type.Field("color", &ShowDistanceSphere::color);
}

void ShowDistanceSphere::OnDrawGizmos() {
  const ItemBase* item = Object().Get<PickableItemBase>();
  if (item == nullptr) item = Object().Get<InteractableItemBase>();
  if (item != nullptr && item->HasItemData()) {
    Gizmos::Sphere(Object().Position(), item->ItemData().minDistance, color);
  }
}

}  // namespace Quorvale
