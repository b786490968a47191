/*
 * Waits for a click on the slot and checks the bag for the item. With the item, OnClick shows
 * PutAndShow, raises OnPutEvent and stops listening, so the slot is filled once. Without it,
 * AskForItem shows a subtitle and arms a hint whose callback adds ItemPoint to the map.
 */
#include "game/level/ItemPutAndUse.h"

#include "engine/scene/Description.h"
#include "game/items/InteractCalling.h"
#include "game/items/InventoryManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/MapManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

// Four minutes.
constexpr int kSecondsBeforeHint = 240;

}  // namespace

QUORVALE_COMPONENT(ItemPutAndUse);

void ItemPutAndUse::Describe(Description<ItemPutAndUse>& type) {
  type.Field("canUseThis", &ItemPutAndUse::canUseThis);
  type.Field("useItemWhenPut", &ItemPutAndUse::useItemWhenPut);
  type.Field("itemType", &ItemPutAndUse::itemType).Required();
  type.Field("itemTypeText", &ItemPutAndUse::itemTypeText);
  type.Field("SubtitileTypeToShow", &ItemPutAndUse::SubtitileTypeToShow);
  type.Field("PutAndShow", &ItemPutAndUse::PutAndShow).Required();
  type.Field("interact", &ItemPutAndUse::interact).Required();
  type.Field("ItemPoint", &ItemPutAndUse::ItemPoint).Required();
  type.Field("OnPutEvent", &ItemPutAndUse::OnPutEvent);
  type.Operation("SetAccessActive", &ItemPutAndUse::SetAccessActive);
}

void ItemPutAndUse::Start() {
  PutAndShow->SetActive(false);
  interact->OnInteractEvent.Add(this, &ItemPutAndUse::OnClick);
  interact->ShowHideBlinking(true);
}

void ItemPutAndUse::OnClick() {
  if (!canUseThis) return;
  if (!InventoryManager::Instance->HasItem(itemType)) return AskForItem();
  // With useItemWhenPut off the item is needed but not used up, so it can serve again elsewhere.
  if (useItemWhenPut) InventoryManager::Instance->Use_Item(itemType);
  interact->ShowHideBlinking(false);
  // Any later click on the filled slot would otherwise use up another item and raise OnPutEvent
  // again.
  interact->OnInteractEvent.RemoveAll(this);
  // Set before OnPutEvent, so that its listeners find the slot filled.
  isItPut = true;
  PutAndShow->SetActive(true);
  OnPutEvent.Raise();
  HintManager::Instance->ReDisableHint();
}

void ItemPutAndUse::SetAccessActive(bool state) {
  // Both are needed: the flag stops OnClick, and SetAccess passes the same state to the
  // interaction.
  canUseThis = state;
  interact->SetAccess(state);
}

void ItemPutAndUse::ShowItemLocationOnMap() { MapManager::Instance->AddNewPoint(ItemPoint); }

void ItemPutAndUse::AskForItem() {
  UIManager::Instance->ShowSubtitle(SubtitileTypeToShow, 1);
  // The callback may run minutes later, so it keeps its own Ref to the slot.
  HintManager::Instance->ReInitializecHint([self = Ref(this)] { self->ShowItemLocationOnMap(); },
                                           "Open Map to see location of " + itemTypeText,
                                           kSecondsBeforeHint);
}

}  // namespace Quorvale
