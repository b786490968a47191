/*
 * Picks out the item that the prompt may offer, separately for pickable and interactable ones.
 * Items enter a list through the events they raise on starting, and the camera's event supplies
 * the viewpoint. Scan leaves its result in chosen_, which the handlers announce on a timed event,
 * null included. Taking or using a listed item clears the choice and announces that at once,
 * without waiting for the next tick.
 */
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
  // Two objects that look straight at each other have forward directions 180 degrees apart, so 180
  // - facing is how far the item is turned away. With the default factor of 0.1, a facing of
  // 179.95 passes and 179 does not. The cone's edge counts as inside: 20 degrees off passes a
  // limit of 20.
  const float facing = AngleBetween(viewpoint.Forward(), item.Object().Forward());
  const float angle =
      AngleBetween(item.Object().Position() - viewpoint.Position(), viewpoint.Forward());
  if (180 - facing >= data.angleFactor || angle > data.AccessAngleDegree) return std::nullopt;
  return angle;
}

}  // namespace

template <class Item>
void ItemScan<Item>::Register(Ref<Item> item) {
  // Keeps one entry per item, however often it is announced.
  if (std::ranges::count(items_, item) == 0) items_.push_back(item);
}

// Returns true only for a listed item, which tells the caller to announce the change. The choice
// is cleared even if it was another item; a later scan chooses afresh, and may choose this one
// again if it stays listed.
template <class Item>
bool ItemScan<Item>::Withdraw(Ref<Item> item, bool staysListed) {
  if (!item || std::ranges::count(items_, item) == 0) return false;
  if (!staysListed) std::erase(items_, item);
  Choose(nullptr);
  return true;
}

template <class Item>
void ItemScan<Item>::Choose(Ref<Item> item) {
  chosen_ = item;
  nearestItemTransform = item ? item->ItemTransform() : nullptr;
}

template <class Item>
void ItemScan<Item>::OnCameraInitialized(Ref<TouchpadFPSLook> look) {
  playerTransform = &look->Object();
}

template <class Item>
void ItemScan<Item>::Scan() {
  // Cleared first, so that a scan without a camera or a suitable item leaves null and not the
  // previous choice.
  Choose(nullptr);
  if (!playerTransform) return;
  Ref<Item> nearest;
  float nearestDistance = kInfinity;
  float bestAngle = 180;
  // Take items at 1.5, 1.0 and 1.8, all within reach and facing the viewer, at 10, 15 and 2
  // degrees. The first is chosen at 10; the second becomes the nearest but 15 does not beat 10;
  // the third only has the second tested again, so the first stays chosen.
  for (const Ref<Item>& item : items_) {
    // Entries whose item is gone are passed over, as are items without data, for which ItemData
    // would throw.
    if (!item || !item->HasItemData()) continue;
    const float distance = Distance(playerTransform->Position(), item->Object().Position());
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = item;
    }
    if (distance >= item->ItemData().minDistance) continue;

    // It is the nearest so far that is tested, so an item hides the farther ones that follow it.
    const std::optional<float> angle = ViewAngle(*playerTransform, *nearest);
    if (angle && *angle < bestAngle) {
      bestAngle = *angle;
      Choose(nearest);
    }
  }
}

// The template's bodies are in this source file, so each item type that uses the scan from
// elsewhere has to be instantiated here, or it will not link.
template class ItemScan<PickableItemBase>;
template class ItemScan<InteractableItemBase>;

QUORVALE_COMPONENT(PickableItemsHandler);
QUORVALE_COMPONENT(InteractableItemsHandler);
QUORVALE_COMPONENT(ShowDistanceSphere);

void PickableItemsHandler::OnEnable() {
  using Self = PickableItemsHandler;
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &Self::OnThreeSecondTimedEvent);
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &Self::OnPickableItemIsAvailableToPick);
  // Subscribed on enabling and not in Start, since items announce themselves in their own Start,
  // which may run earlier than this one's.
  QuorvaleGameEvents::OnPickableItemsInitialized.Add(this, &Self::OnPickableItemsInitialized);
  QuorvaleGameEvents::OnPickableItemPicked.Add(this, &Self::OnPickableItemPicked);
  QuorvaleGameEvents::OnCameraInitialized.Add(this, &Self::OnCameraInitialized);
}

void PickableItemsHandler::OnDisable() {
  // One call takes off both of the listeners added to this event.
  TimedGameEvents::OnOneSecondTimedEvent.RemoveAll(this);
  QuorvaleGameEvents::OnPickableItemsInitialized.RemoveAll(this);
  QuorvaleGameEvents::OnPickableItemPicked.RemoveAll(this);
  QuorvaleGameEvents::OnCameraInitialized.RemoveAll(this);
}

void PickableItemsHandler::OnPickableItemIsAvailableToPick() {
  QuorvaleGameEvents::OnPickableItemAvailableToPick.Raise(chosen_);
}

void PickableItemsHandler::OnPickableItemPicked(Ref<PickableItemBase> item) {
  // Withdraw has just cleared the choice, so this announces null and the prompt lets go of the
  // item.
  if (Withdraw(item, false)) OnPickableItemIsAvailableToPick();
}

void InteractableItemsHandler::OnEnable() {
  using Self = InteractableItemsHandler;
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &Self::CheckForNearInteractableItems);
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &Self::OnInteractableItemIsAvailableToPick);
  QuorvaleGameEvents::OnInteractableItemsInitialized.Add(this,
                                                         &Self::OnInteractableItemsInitialized);
  QuorvaleGameEvents::OnInteractableItemHasBeenInteracted.Add(this,
                                                              &Self::OnInteractableItemPicked);
  QuorvaleGameEvents::OnCameraInitialized.Add(this, &Self::OnCameraInitialized);
}

void InteractableItemsHandler::OnDisable() {
  TimedGameEvents::OnOneSecondTimedEvent.RemoveAll(this);
  QuorvaleGameEvents::OnInteractableItemsInitialized.RemoveAll(this);
  QuorvaleGameEvents::OnInteractableItemHasBeenInteracted.RemoveAll(this);
  QuorvaleGameEvents::OnCameraInitialized.RemoveAll(this);
}

void InteractableItemsHandler::OnInteractableItemIsAvailableToPick() {
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Raise(chosen_);
}

void InteractableItemsHandler::OnInteractableItemPicked(Ref<InteractableItemBase> item) {
  // The tests run from left to right, so ItemData is not reached for a null item or one without
  // data. A reusable item stays listed and can be offered again.
  const bool reusable = item && item->HasItemData() && item->ItemData().allowMultiInteractions;
  if (Withdraw(item, reusable)) OnInteractableItemIsAvailableToPick();
}

void ShowDistanceSphere::Describe(Description<ShowDistanceSphere>& type) {
  type.Field("color", &ShowDistanceSphere::color);
}

void ShowDistanceSphere::OnDrawGizmos() {
  const ItemBase* item = Object().Get<PickableItemBase>();
  if (item == nullptr) item = Object().Get<InteractableItemBase>();
  if (item != nullptr && item->HasItemData()) {
    // Scan measures to the same origin with the same minDistance, so the eye has to be inside this
    // sphere.
    Gizmos::Sphere(Object().Position(), item->ItemData().minDistance, color);
  }
}

}  // namespace Quorvale
