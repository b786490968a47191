/*
 * Settles at startup whether the game is played by touch or by keys, then shows the touch controls
 * or serves the shortcuts accordingly. Awake derives isPcControls from controllerType, and the
 * later steps read only that flag, so a change of controllerType after Awake does not reach them.
 */
#include "game/player/AdvancedGameManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/LaunchOptions.h"
#include "game/player/GameCanvas.h"

namespace Quorvale {

QUORVALE_COMPONENT(AdvancedGameManager);

void ButtonAccessKey::Describe(Description<ButtonAccessKey>& type) {
  type.Field("TargetButton", &ButtonAccessKey::TargetButton).Required();
  type.Field("keyCode", &ButtonAccessKey::keyCode).Required();
}

// A missing button gives false as well, which lets Update try the next shortcut.
bool ButtonAccessKey::KeyPressed() const { return TargetButton && TargetButton->Click(); }

void Mobile_UI_Toggle_Visibility::Describe(Description<Mobile_UI_Toggle_Visibility>& type) {
  type.Field("AllMobileUIsList", &Mobile_UI_Toggle_Visibility::AllMobileUIsList);
}

// Colours are stored in the order of the images, because the toggle pairs them by index. It has to
// run before the first toggle, or at() would find no colour.
void Mobile_UI_Toggle_Visibility::Inintilize() {
  for (const Ref<Image>& image : AllMobileUIsList) AllUIsColorsList.push_back(image->color);
}

void Mobile_UI_Toggle_Visibility::ToggleUIVisiblity() {
  toggleBool = !toggleBool;
  for (std::size_t i = 0; i < AllMobileUIsList.size(); ++i) {
    // Hiding only makes the image transparent; its object stays active.
    AllMobileUIsList[i]->color = toggleBool ? AllUIsColorsList.at(i) : Color(1, 1, 1, 0);
  }
}

void AdvancedGameManager::Describe(Description<AdvancedGameManager>& type) {
  using Self = AdvancedGameManager;
  type.Field("gameType", &Self::gameType);
  type.Field("controllerType", &Self::controllerType);
  type.Field("blueUVLightAttack", &Self::blueUVLightAttack);
  type.Field("canPlayerEscapeByClickEnough", &Self::canPlayerEscapeByClickEnough);
  type.Field("neededClickAmountToEscape", &Self::neededClickAmountToEscape);
  type.Field("durationForClickingTime", &Self::durationForClickingTime);
  type.Field("MobileUIToggleVisibility", &Self::MobileUIToggleVisibility);
  type.Field("ButtonAcessKeyList", &Self::ButtonAcessKeyList);
}

void AdvancedGameManager::Awake() {
  Instance = this;
  // Android or the touch option overrides the controllerType set in the scene.
  if (Service<Device>().platform == Platform::Android || Service<LaunchOptions>().touch) {
    controllerType = ControllerType::Mobile;
  }
  isPcControls = controllerType == ControllerType::PcAndConsole;
}

void AdvancedGameManager::Start() {
  Difficulty = Service<Preferences>().GetInt(kDifficultyKey, kNormalDifficulty);
  GameCanvas::Instance->Crosshair->SetActive(true);
  ShowTouchControls(true);
  MobileUIToggleVisibility.Inintilize();
}

void AdvancedGameManager::Update() {
  // With touch controls neither the shortcuts nor Tab are read.
  if (!isPcControls) return;
  const Input& input = Service<Input>();
  for (const ButtonAccessKey& shortcut : ButtonAcessKeyList) {
    // Shortcuts may share a key: the first whose button takes the click ends the search, and a
    // refused click passes the key on.
    if (input.Pressed(shortcut.keyCode) && shortcut.KeyPressed()) break;
  }
  if (input.Pressed(Key::Tab)) MobileUIToggleVisibility.ToggleUIVisiblity();
}

void AdvancedGameManager::ShowTouchControls(bool shown) {
  // With PC controls both stay hidden even when shown is true, so Start can pass true in either
  // case.
  GameCanvas::Instance->Controller_Joystick->SetActive(shown && !isPcControls);
  GameCanvas::Instance->Controller_Touchpad->SetActive(shown && !isPcControls);
}

}  // namespace Quorvale
