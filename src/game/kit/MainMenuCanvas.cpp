/*
 * Switches the menu's panels and brings in the gameplay scene in two stages. Click_PlayGame starts
 * Load, which has the scene loaded but held back, runs the bar and then shows ButtonStart.
 * Click_Start releases the held scene, so it belongs after Load.
 */
#include "game/kit/MainMenuCanvas.h"

#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale {

QUORVALE_COMPONENT(MainMenuCanvas);

void MainMenuCanvas::Describe(Description<MainMenuCanvas>& type) {
  using Self = MainMenuCanvas;
  type.Field("SceneName_GamePlay", &Self::SceneName_GamePlay).Required();
  type.Field("Panel_MainMenu", &Self::Panel_MainMenu).Required();
  type.Field("Panel_Settings", &Self::Panel_Settings).Required();
  type.Field("Panel_Loading", &Self::Panel_Loading).Required();
  type.Field("image_Progress", &Self::image_Progress).Required();
  type.Field("text_Progress", &Self::text_Progress).Required();
  type.Field("ButtonStart", &Self::ButtonStart).Required();
  type.Operation("Click_PlayGame", &Self::Click_PlayGame);
  type.Operation("Click_Start", &Self::Click_Start);
  type.Operation("Click_Settings", &Self::Click_Settings);
  type.Operation("Click_Close_Settings", &Self::Click_Close_Settings);
  type.Operation("Click_Exit", &Self::Click_Exit);
}

void MainMenuCanvas::Click_PlayGame() {
  Panel_MainMenu->SetActive(false);
  StartRoutine(Load());
}

void MainMenuCanvas::Click_Start() { World::Current().ReleaseScene(); }

void MainMenuCanvas::Click_Exit() { Service<Device>().quitRequested = true; }

// The two panels swap, so one call shows one and hides the other.
void MainMenuCanvas::ShowSettings(bool shown) {
  Panel_Settings->SetActive(shown);
  Panel_MainMenu->SetActive(!shown);
}

// The bar is a timer: it does not follow the load.
Routine MainMenuCanvas::Load() {
  constexpr float kSecondsPerPercent = 0.01F;
  Panel_Loading->SetActive(true);
  // Waits here run on game time, which Start has set to normal speed.
  co_await GameSeconds(1);
  World::Current().LoadSceneAndHold(SceneName_GamePlay);
  // Both ends count: 101 steps of 0.01 seconds make a little over a second at the least, and step
  // 37 fills 0.37 of the bar.
  for (int percent = 0; percent <= 100; ++percent) {
    image_Progress->fillAmount = static_cast<float>(percent) / 100;
    text_Progress->text = "%" + std::to_string(percent);
    co_await GameSeconds(kSecondsPerPercent);
  }
  ButtonStart->SetActive(true);
  // Hiding the parent takes the label and whatever else lies under it off the screen.
  text_Progress->Object().Parent()->SetActive(false);
}

}  // namespace Quorvale
