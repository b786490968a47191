// The pause menu and the settings panel that slides in over it.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class CanvasGroup;
class SlideHideShow;
class Slider;

struct PauseUIDS : Referent {
  static void Describe(Description<PauseUIDS>& type);

  void Initilize();
  void SettingBtnCE();
  void SettingCloseBtnCE();
  void QuitBtnCE();

  Ref<CanvasGroup> MainCanvas;
  Ref<SlideHideShow> MenuPenel;
  Ref<SlideHideShow> SettingPanel;
  Ref<Button> PuaseBtn;
  Ref<Button> ResumeBtn;
  Ref<Button> SettingBtn;
  Ref<Button> QuitBtn;
  Ref<Button> SettingCloseBtn;
  Ref<Slider> OverAllVolumeSlider;
  Ref<Slider> SensitivitySlider;
  Ref<SceneObject> EnviroStyleArea;
};

}  // namespace Quorvale
