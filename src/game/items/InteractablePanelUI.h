// The HUD's one-button prompt. It offers what the item scans announce, an interactable item before
// a pickable one, and hides after each tap until the next announcement, and while a panel or a
// scripted scene holds the player.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class InteractableItemBase;
class ItemBase;
struct ItemDataBase;
class PickableItemBase;
class Text;

class InteractablePanelUI : public Component {
 public:
  static void Describe(Description<InteractablePanelUI>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnPickableItemAvailableToPick(Ref<PickableItemBase> itemToBePicked);
  void OnInteractableItemAvailableToPick(Ref<InteractableItemBase> itemToInteract);

  Ref<SceneObject> container;
  Ref<Button> interactButton;
  Ref<Text> interactMessageMain;
  Ref<Text> interactMessage2;
  Ref<SceneObject> currentItemTransform;  // Of the item on offer, if any.

 private:
  void CheckForAvailableItem();
  void Offer(ItemBase& item, std::function<void()> use);
  void SetUIState(const ItemDataBase& data);
  void SetButtonListener(std::function<void()> use);
  void Button_OnPickButtonClicked();
  void Reset();

  Ref<PickableItemBase> availablePickableItem_;
  Ref<InteractableItemBase> availableItemToInteract_;
  Ref<ItemBase> currentSelectedItem_;
};

}  // namespace Quorvale
