// The bases of everything that can be picked up or operated. An item announces itself to the scans
// when it starts, and can glow to draw the eye.
#pragma once

#include "engine/scene/Component.h"
#include "game/items/IItem.h"
#include "game/items/ItemDataBase.h"

namespace Quorvale {

class ItemBase : public Component, public virtual IItem {
 public:
  static void Describe(Description<ItemBase>& type);

  SceneObject* ItemTransform() const override { return itemTransform_; }
  const ItemDataBase& ItemData() const override;  // Throws if there is none.
  bool HasItemData() const { return itemData_ != nullptr; }
  void SetItemData(Asset<ItemDataBase> data) { itemData_ = std::move(data); }
  bool IsAvailable() const override { return isAvailable; }
  void SetAvailable(bool available) override { isAvailable = available; }
  bool IsBlinkEffect() const override { return isBlinkEffect; }
  void SetBlinkEffect(bool allowed) override { isBlinkEffect = allowed; }
  ModelRenderer* BlinkRenderer() const override { return blinkRenderer.Get(); }

  // Switches the glow. A request is remembered even if it cannot be met, so repeating it later
  // does nothing.
  void ShowHideBlinking(bool isShowBlinking);
  // Offers the item and makes it glow, or neither.
  void SetAccess(bool state);

  bool isAvailable = false;
  bool isBlinkEffect = false;
  Ref<ModelRenderer> blinkRenderer;  // Its object carries the outline.

 protected:
  SceneObject* itemTransform_ = nullptr;

 private:
  Asset<ItemDataBase> itemData_;
  bool blinkState_ = false;
};

class PickableItemBase : public ItemBase, public IPickableItem {
 public:
  static void Describe(Description<PickableItemBase>& type);

  void Awake() override;
  void Start() override;
  // Reports the pick, and no more.
  void CollectItem() override;

  Asset<PickableItemData> pickableItemData;

 protected:
  // Starts the item unless it lacks its data, which is logged.
  void StartIfComplete();
};

class InteractableItemBase : public ItemBase, public IInteractableItem {
 public:
  static void Describe(Description<InteractableItemBase>& type);

  void Awake() override;
  void Start() override;
  // The prompt reports the use, after this returns.
  void Interact() override {}

  Asset<InteractableItemData> interactableItemData;
};

}  // namespace Quorvale
