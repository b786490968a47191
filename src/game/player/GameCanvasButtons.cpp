/*
 * Turns presses of on-screen buttons into calls on the torch, the inventory, the weapon in hand
 * and the hero, and switches the canvas panels to match. The handlers keep little state of their
 * own: the inventory panel's active flag tells whether a press opens or closes the bag, and the
 * fill of the escape image holds the taps made so far. Pausing stops game time and takes the
 * player's controls, so each way out of the pause has to set the time scale back to 1.
 */
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/items/HideSpotInteractable.h"
#include "game/items/InventoryManager.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/BaseballScript.h"
#include "game/player/CameraLook.h"
#include "game/player/FlashLightScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/PistolScript.h"
#include "game/player/PlayerControl.h"

namespace Quorvale {
namespace {

constexpr float kEscapeShake = 0.5F;
constexpr Color kUltraviolet{0, 0, 1, 1};
constexpr float kTorchIntensity = 3;

// Being picked up is not enough: the hand switch enables the component of the weapon that is held
// and disables the other, so both flags are read.
bool InHand(const HandWeapon* weapon) {
  return weapon != nullptr && weapon->isGrabbed && weapon->Enabled();
}

}  // namespace

void GameCanvas::FlashLight_BlueEffect_Down() {
  const FlashLightScript& torch = *FlashLightScript::Instance;
  // A second press while the light is already blue does nothing, so the sound is not played again.
  if (!torch.Light->Enabled() || isFlashBlueNow || torch.BlueBattery <= 0) return;
  if (!AdvancedGameManager::Instance->blueUVLightAttack) return;
  isFlashBlueNow = true;
  torch.Light->color = kUltraviolet;
  AudioManager::Instance->Play_Flashlight_Close();
}

void GameCanvas::FlashLight_BlueEffect_Up() {
  // Also with the light off, or a torch switched off in this mode would come back on in it.
  if (!std::exchange(isFlashBlueNow, false)) return;
  FlashLightScript& torch = *FlashLightScript::Instance;
  torch.StopAudioBlueLight();
  torch.Light->color = Color(1);
  // The press changed only the colour, yet the release sets the intensity as well, so the white
  // light returns at full strength whatever it was before.
  torch.Light->intensity = kTorchIntensity;
}

void GameCanvas::FlashLight_Click() {
  FlashLightScript& torch = *FlashLightScript::Instance;
  torch.FlashLight_Decision(!torch.Light->Enabled());
  AudioManager::Instance->Play_Flashlight_Open();
}

void GameCanvas::Click_Inventory() {
  const bool opening = !Panel_Inventory->ActiveSelf();
  // Only opening is refused. The open bag has itself taken the body, so the same test on closing
  // would keep it open for good.
  if (opening && IsBodyTaken()) return;
  Panel_Inventory->SetActive(opening);
  InventoryManager::Instance->Show_Inventory();
  (opening ? TakeControl : GiveControl)(Control::Body | Control::Look);
  if (!AdvancedGameManager::isPcControls) Button_Inventory->SetActive(!opening);
}

void GameCanvas::CloseInventory() {
  // The click is a toggle, so calling it with the bag shut would open it.
  if (Panel_Inventory->ActiveSelf()) Click_Inventory();
}

void GameCanvas::Click_Inventory_NoHands() {
  HeroPlayerScript::Instance->StartRoutine(HeroPlayerScript::Instance->HideHands());
  Click_Inventory();
}

void GameCanvas::Click_Inventory_UseIt() { InventoryManager::Instance->Use_Item(); }

void GameCanvas::Click_Inventory_Drop() { InventoryManager::Instance->Drop_Item(); }

void GameCanvas::Click_Inventory_Left() { InventoryManager::Instance->Go_Left(); }

void GameCanvas::Click_Inventory_Right() { InventoryManager::Instance->Go_Right(); }

void GameCanvas::Click_Hit() {
  // The pistol is asked first and wins should both weapons count as in hand.
  if (InHand(PistolScript::Instance.Get())) {
    PistolScript::Instance->Fire();
  } else if (InHand(BaseballScript::Instance.Get())) {
    BaseballScript::Instance->Hit();
  }
}

void GameCanvas::Click_Escape() {
  if (!AdvancedGameManager::Instance->canPlayerEscapeByClickEnough) return;
  CameraLook::Instance->fCamShakeImpulse = kEscapeShake;
  const int needed = AdvancedGameManager::Instance->neededClickAmountToEscape;
  // The image is the only store of progress. With 10 taps needed and a fill of 0.3, lround gives
  // 3, this tap makes 4 and the fill becomes 0.4; at 0.9 the tap makes 10, the fill returns to 0
  // for the next catch and the hero escapes.
  float& fill = Image_ClickToEscape->fillAmount;
  // Counted in whole taps, since tenths do not add up to exactly 1.
  const long taps = std::lround(fill * needed) + 1;
  fill = taps < needed ? static_cast<float>(taps) / needed : 0;
  if (taps < needed) return;
  Panel_ClickToEscape->SetActive(false);
  HeroPlayerScript::Instance->Escape();
}

void GameCanvas::Click_Button_HideOut() {
  const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  if (hero.isHiding && hero.hidingPlace) hero.hidingPlace->Hide();
}

void GameCanvas::Click_Pause() {
  if (InventoryManager::Instance->isInventoryOpened) return;
  StopForPanel();
  Time::SetScale(0);
  isPaused = true;
  Panel_Pause->SetActive(true);
  Hide_GameUI();
}

void GameCanvas::Click_Continue() {
  GiveControl(Control::Look);  // Which captures the cursor again.
  // Unlike ActivatePlayer this leaves his rotation alone, so he faces the same way as before the
  // pause.
  HeroPlayerScript::Instance->ActivatePlayerInputs();
  CameraLook::Instance->SetEnabled(true);
  Time::SetScale(1);
  isPaused = false;
  Panel_Pause->SetActive(false);
  Panel_Settings->SetActive(false);
  Show_GameUI();
}

void GameCanvas::Click_Settings() {
  Panel_Settings->SetActive(true);
  Panel_Pause->SetActive(false);
}

void GameCanvas::Click_Close_Settings() {
  Panel_Settings->SetActive(false);
  Panel_Pause->SetActive(true);
}

void GameCanvas::Click_ShowNote() {
  Hide_GameUI();
  TakeControl(Control::Body);
}

void GameCanvas::Click_Restart() {
  // The pause menu leaves the scale at 0, so it is put back before the scene is loaded.
  Time::SetScale(1);
  World::Current().LoadScene(World::Current().SceneName());
}

void GameCanvas::Click_BacktoMenu() {
  Time::SetScale(1);
  World::Current().LoadScene("Scene_MainMenu");
}

}  // namespace Quorvale
