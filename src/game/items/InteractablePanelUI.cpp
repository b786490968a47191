/*
 * Turns the scans' announcements into one prompt, and a tap on it into the use of an item. An
 * announcement stores its item and runs CheckForAvailableItem, which offers one item or resets the
 * panel. Offer gives the button a listener that holds the offered item. Reset forgets the stored
 * items too, so the prompt needs a new announcement to come back.
 */
#include "game/items/InteractablePanelUI.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/ItemBase.h"
#include "game/player/GameCanvas.h"

namespace Quorvale {
namespace {

// An empty message hides its label, so an item may fill either line, both or neither.
void ShowMessage(Text& label, const std::string& message) {
  label.Object().SetActive(!message.empty());
  label.text = message;
}

// While a keypad, a puzzle or a scripted scene holds the player, a prompt beside it would offer
// what he cannot reach.
bool PanelHoldsPlayer() {
  // Without a HUD nothing holds the player, and prompts are allowed.
  const GameCanvas* hud = GameCanvas::Instance.Get();
  return hud != nullptr && !hud->CanInteract;
}

}  // namespace

QUORVALE_COMPONENT(InteractablePanelUI);

void InteractablePanelUI::Describe(Description<InteractablePanelUI>& type) {
  type.Field("container", &InteractablePanelUI::container).Required();
  type.Field("interactButton", &InteractablePanelUI::interactButton).Required();
  type.Field("interactMessageMain", &InteractablePanelUI::interactMessageMain).Required();
  type.Field("interactMessage2", &InteractablePanelUI::interactMessage2).Required();
}

void InteractablePanelUI::OnEnable() {
  QuorvaleGameEvents::OnPickableItemAvailableToPick.Add(
      this, &InteractablePanelUI::OnPickableItemAvailableToPick);
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Add(
      this, &InteractablePanelUI::OnInteractableItemAvailableToPick);
}

void InteractablePanelUI::Start() {
  interactButton->OnClick.Add(this, &InteractablePanelUI::Button_OnPickButtonClicked);
  container->SetActive(false);
}

void InteractablePanelUI::Update() {
  // CanInteract may change between two announcements, so a visible prompt checks it each frame.
  if (container->ActiveSelf() && PanelHoldsPlayer()) Reset();
}

void InteractablePanelUI::OnDisable() {
  QuorvaleGameEvents::OnPickableItemAvailableToPick.RemoveAll(this);
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.RemoveAll(this);
  // By the time the HUD is back the player may be somewhere else, as after a respawn.
  Reset();
}

void InteractablePanelUI::OnPickableItemAvailableToPick(Ref<PickableItemBase> itemToBePicked) {
  // Null is stored as well: it withdraws the pickable item and leaves the choice to the other
  // kind.
  availablePickableItem_ = itemToBePicked;
  CheckForAvailableItem();
}

void InteractablePanelUI::OnInteractableItemAvailableToPick(
    Ref<InteractableItemBase> itemToInteract) {
  availableItemToInteract_ = itemToInteract;
  CheckForAvailableItem();
}

void InteractablePanelUI::CheckForAvailableItem() {
  if (PanelHoldsPlayer()) {
    Reset();
  } else if (availableItemToInteract_ && availableItemToInteract_->IsAvailable()) {
    // The listener copies the Ref, because the event it raises can lead back here and clear the
    // member while the item is still being used.
    Offer(*availableItemToInteract_, [item = availableItemToInteract_] {
      item->Interact();
      QuorvaleGameEvents::OnInteractableItemHasBeenInteracted.Raise(item);
    });
  } else if (availablePickableItem_ && availablePickableItem_->IsAvailable()) {
    // The base CollectItem raises its own event, so nothing is reported here.
    Offer(*availablePickableItem_, [item = availablePickableItem_] { item->CollectItem(); });
  } else {
    Reset();
  }
}

void InteractablePanelUI::Offer(ItemBase& item, std::function<void()> use) {
  container->SetActive(true);
  currentSelectedItem_ = &item;
  currentItemTransform = item.ItemTransform();
  SetUIState(item.ItemData());
  SetButtonListener(std::move(use));
}

void InteractablePanelUI::SetUIState(const ItemDataBase& data) {
  ShowMessage(*interactMessageMain, data.interactableMessage);
  ShowMessage(*interactMessage2, data.interactableMessage2);
  interactButton->Object().SetActive(true);
}

void InteractablePanelUI::SetButtonListener(std::function<void()> use) {
  // Without this, listeners of earlier offers would remain and could use their items on this tap.
  interactButton->OnClick.Clear();
  interactButton->OnClick.Add(this, [this, use = std::move(use)] {
    // An offer can be a second old, and the item gone or withdrawn since.
    if (currentSelectedItem_ && currentSelectedItem_->IsAvailable()) use();
    // This comes last because use() can raise events that lead back to CheckForAvailableItem and
    // put up another offer; the prompt is to hide after the tap all the same.
    Reset();
  });
}

void InteractablePanelUI::Button_OnPickButtonClicked() {
  QuorvaleGameEvents::OnPickableItemAvailableToPick.Raise(availablePickableItem_);
  Log::Info("Trying to pick ");
  if (availablePickableItem_) availablePickableItem_->CollectItem();
}

void InteractablePanelUI::Reset() {
  availablePickableItem_ = nullptr;
  availableItemToInteract_ = nullptr;
  currentSelectedItem_ = nullptr;
  currentItemTransform = nullptr;
  if (container) container->SetActive(false);
}

}  // namespace Quorvale
