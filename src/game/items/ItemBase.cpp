/*
 * Gives items their data, their glow and their announcement to the scans. Awake copies the asset
 * of the derived class into the shared itemData_, and Start then records the object and raises the
 * event that reports the item. That order matters, since derived Starts test HasItemData first.
 */
#include "game/items/ItemBase.h"

#include "engine/base/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/OutlineQuorvale.h"

namespace Quorvale {

void ItemBase::Describe(Description<ItemBase>& type) {
  type.Field("isAvailable", &ItemBase::isAvailable);
  type.Field("isBlinkEffect", &ItemBase::isBlinkEffect);
  type.Field("blinkRenderer", &ItemBase::blinkRenderer);
  type.Operation("ShowHideBlinking", &ItemBase::ShowHideBlinking);
  type.Operation("SetAccess", &ItemBase::SetAccess);
  type.Operation("SetItemData", &ItemBase::SetItemData);
}

const ItemDataBase& ItemBase::ItemData() const {
  if (!itemData_) ThrowEmptyRef(TypeName<ItemDataBase>());
  return *itemData_;
}

void ItemBase::ShowHideBlinking(bool isShowBlinking) {
  // The state begins as false, so a first request to switch off ends here and leaves the outline
  // as the scene set it.
  if (std::exchange(blinkState_, isShowBlinking) == isShowBlinking) return;
  if (itemTransform_ == nullptr || !isBlinkEffect) return;
  if (!blinkRenderer) {
    Log::Info("Seems that Blink Renderer is missing. {}", Object().name);
    return;
  }
  if (auto* outline = blinkRenderer->Object().Get<OutlineQuorvale>()) {
    // ItemData throws if there is none, so an item with an outline needs its asset before it can
    // glow.
    outline->ShowHideBlinking(isShowBlinking, ItemData().outlineThickness);
    outline->SetEnabled(isShowBlinking);
  }
}

void ItemBase::SetAccess(bool state) {
  isAvailable = state;
  ShowHideBlinking(state);
}

void PickableItemBase::Describe(Description<PickableItemBase>& type) {
  ItemBase::Describe(type);
  type.Field("pickableItemData", &PickableItemBase::pickableItemData);
}

void PickableItemBase::Awake() { SetItemData(pickableItemData); }

void PickableItemBase::Start() {
  itemTransform_ = &Object();
  QuorvaleGameEvents::OnPickableItemsInitialized.Raise(this);
}

void PickableItemBase::StartIfComplete() {
  if (HasItemData()) {
    // The qualified name bypasses virtual dispatch; a plain Start() would call a derived Start
    // that uses this helper again, without end.
    PickableItemBase::Start();
  } else {
    Log::Error("No pickableItemData on {}", Object().name);
  }
}

// PickableItemsHandler hears this and takes the item off its list.
void PickableItemBase::CollectItem() { QuorvaleGameEvents::OnPickableItemPicked.Raise(this); }

void InteractableItemBase::Describe(Description<InteractableItemBase>& type) {
  ItemBase::Describe(type);
  type.Field("interactableItemData", &InteractableItemBase::interactableItemData);
}

void InteractableItemBase::Awake() { SetItemData(interactableItemData); }

void InteractableItemBase::Start() {
  itemTransform_ = &Object();
  QuorvaleGameEvents::OnInteractableItemsInitialized.Raise(this);
}

}  // namespace Quorvale
