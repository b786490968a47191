/*
 * Taking an item passes two gates, need and room; a refusal at either shows a subtitle for two
 * seconds and leaves the item where it is. Past both, the base class reports the pick, the
 * inventory receives the object, and the item's own event is raised last.
 */
#include "game/items/UniversalItemScript.h"

#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/items/InventoryManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr int kRefusalSeconds = 2;

}  // namespace

QUORVALE_COMPONENT(UniversalItemScript);

void UniversalItemScript::Describe(Description<UniversalItemScript>& type) {
  PickableItemBase::Describe(type);
  type.Field("IsNeeded", &UniversalItemScript::IsNeeded);
  type.Field("GlowOnStart", &UniversalItemScript::GlowOnStart);
  type.Field("Name", &UniversalItemScript::Name);
  type.Field("ImageToView", &UniversalItemScript::ImageToView);
  type.Field("eventToInvokeWhenInteract", &UniversalItemScript::eventToInvokeWhenInteract);
  type.Operation("SetCanAccess", &UniversalItemScript::SetCanAccess);
}

void UniversalItemScript::Start() {
  StartIfComplete();
  isAvailable = true;
  ShowHideBlinking(GlowOnStart);
}

void UniversalItemScript::CollectItem() {
  if (!IsNeeded) {
    UIManager::Instance->ShowSubtitle(SubtitleType::DontNeedItNow, kRefusalSeconds);
    return;
  }
  // Reporting the pick first would make the scan forget an item that stays in the world.
  if (!CheckForRoom()) return;
  PickableItemBase::CollectItem();
  StoreThisItemInInventory();
  eventToInvokeWhenInteract.Raise();
}

void UniversalItemScript::StoreThisItemInInventory() {
  // Asked again because this method is public: a caller that does not come through CollectItem has
  // not looked for room yet.
  if (!CheckForRoom()) return;
  AudioManager::Instance->Play_Item_Grab();
  ShowHideBlinking(false);
  InventoryManager::Instance->Add_Item(Object());
}

bool UniversalItemScript::CheckForRoom() const {
  if (InventoryManager::Instance->Has_Inventory_Room()) return true;
  UIManager::Instance->ShowSubtitle(SubtitleType::NoSpaceInBag, kRefusalSeconds);
  return false;
}

void UniversalItemScript::SetCanAccess(bool state) {
  IsNeeded = true;
  ShowHideBlinking(state);
}

// Glows whatever GlowOnStart says, unlike Start, and leaves IsNeeded as it was.
void UniversalItemScript::OfferAgain() {
  StartIfComplete();
  ShowHideBlinking(true);
}

}  // namespace Quorvale
