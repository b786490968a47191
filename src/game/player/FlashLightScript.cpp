/*
 * Handles the torch under the keyboard scheme: F switches the light, and the right mouse button
 * starts and ends the blue effect through the HUD. Neither works until Grabbed has run, nor while
 * the inventory is open. With touch controls Update does nothing, and Grabbed shows a HUD button
 * instead.
 */
#include "game/player/FlashLightScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

QUORVALE_COMPONENT(FlashLightScript);

void FlashLightScript::Describe(Description<FlashLightScript>& type) {
  type.Field("isGrabbed", &FlashLightScript::isGrabbed);
  type.Field("Light", &FlashLightScript::Light).Required();
  type.Field("BlueBattery", &FlashLightScript::BlueBattery);
  type.Field("audioSource", &FlashLightScript::audioSource).Required();
  type.Operation("Grabbed", &FlashLightScript::Grabbed);
  type.Operation("PlayAudioBlueLight", &FlashLightScript::PlayAudioBlueLight);
  type.Operation("StopAudioBlueLight", &FlashLightScript::StopAudioBlueLight);
}

void FlashLightScript::Awake() { Instance = this; }

void FlashLightScript::Update() {
  if (!AdvancedGameManager::isPcControls || !isGrabbed) return;
  if (InventoryManager::Instance->isInventoryOpened) return;

  const Input& input = Service<Input>();
  if (input.Released(Key::F)) {
    isOn = !isOn;
    FlashLight_Decision(isOn);
    AudioManager::Instance->Play_Flashlight_Open();
  }
  // Without the blue attack the right button has no task here, so only the plain light is left.
  if (!AdvancedGameManager::Instance->blueUVLightAttack) return;
  if (input.Pressed(Key::MouseRight)) {
    GameCanvas::Instance->FlashLight_BlueEffect_Down();
  } else if (input.Released(Key::MouseRight)) {
    GameCanvas::Instance->FlashLight_BlueEffect_Up();
  }
}

void FlashLightScript::Grabbed() {
  if (AdvancedGameManager::isPcControls) {
    GameCanvas::Instance->ShowHint("Press F for Flashlight!");
  } else {
    GameCanvas::Instance->Activate_FlashLightButton();
  }
  const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  hero.FPSHands->SetActive(true);
  // A pistol or bat already in hand stays there; the torch still counts as grabbed, but its own
  // hand is not shown.
  if (!hero.Hand_Pistol->ActiveSelf() && !hero.Hand_Baseball->ActiveSelf()) {
    hero.Hand_FlashLight->SetActive(true);
  }
  // Update ignores the keys until this is set.
  isGrabbed = true;
}

// Leaves isOn alone, so a caller that switches the light this way does not change what the key
// remembers.
void FlashLightScript::FlashLight_Decision(bool decision) {
  Light->SetEnabled(decision);
  if (AdvancedGameManager::Instance->blueUVLightAttack) {
    // The indicator follows the light, and only in games that have the blue attack.
    GameCanvas::Instance->Indicator_BlueLight->SetActive(decision);
  }
}

void FlashLightScript::PlayAudioBlueLight() { audioSource->Play(); }

void FlashLightScript::StopAudioBlueLight() { audioSource->Stop(); }

}  // namespace Quorvale
