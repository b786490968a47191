/*
 * Wires the pause menu's buttons and swaps the menu with the settings panel. Resume and quit end
 * up in UIManager, while the settings buttons are handled here by sliding one panel out as the
 * other comes in. The two sliders are only referred to here; PlayTimeSetting gives them their
 * values and listeners.
 */
#include "game/ui/PauseUIDS.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/ui/SlideHideShow.h"
#include "game/ui/UIManager.h"

namespace Quorvale {

void PauseUIDS::Describe(Description<PauseUIDS>& type) {
  type.Field("MainCanvas", &PauseUIDS::MainCanvas).Required();
  type.Field("MenuPenel", &PauseUIDS::MenuPenel).Required();
  type.Field("SettingPanel", &PauseUIDS::SettingPanel).Required();
  type.Field("PuaseBtn", &PauseUIDS::PuaseBtn).Required();
  type.Field("ResumeBtn", &PauseUIDS::ResumeBtn).Required();
  type.Field("SettingBtn", &PauseUIDS::SettingBtn).Required();
  type.Field("QuitBtn", &PauseUIDS::QuitBtn).Required();
  type.Field("SettingCloseBtn", &PauseUIDS::SettingCloseBtn).Required();
  type.Field("OverAllVolumeSlider", &PauseUIDS::OverAllVolumeSlider).Required();
  type.Field("SensitivitySlider", &PauseUIDS::SensitivitySlider).Required();
  type.Field("EnviroStyleArea", &PauseUIDS::EnviroStyleArea).Required();
}

// UIManager::Instance must be set before this is called. PuaseBtn gets no listener here.
void PauseUIDS::Initilize() {
  ResumeBtn->OnClick.Add(UIManager::Instance.Get(), &UIManager::ResumeBtnCE);
  SettingBtn->OnClick.Add(this, &PauseUIDS::SettingBtnCE);
  QuitBtn->OnClick.Add(this, &PauseUIDS::QuitBtnCE);
  SettingCloseBtn->OnClick.Add(this, &PauseUIDS::SettingCloseBtnCE);
}

// Both slides start together, and neither waits for the other to end.
void PauseUIDS::SettingBtnCE() {
  MenuPenel->HideThis();
  SettingPanel->ShowThis();
}

void PauseUIDS::SettingCloseBtnCE() {
  MenuPenel->ShowThis();
  SettingPanel->HideThis();
}

void PauseUIDS::QuitBtnCE() { UIManager::Instance->QuitBtnCE(); }

}  // namespace Quorvale
