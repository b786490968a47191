// The home page: the drifting camera, the three entries, and the notices that open a run.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class Camera;
class CanvasGroup;
class MiniSupportPanel;
class SlideHideShow;

class HomePageMan : public Component {
 public:
  static inline Ref<HomePageMan> Instance;
  static void Describe(Description<HomePageMan>& type);

  void PlayClickEvent();
  void SettingBtnCE();
  void ExitBtnCE();
  // A support panel that was open when the page went away comes back with it.
  void ShowAllHomePageUI();
  void HideAllHomePageUI();

  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<Camera> MainCamera;
  Ref<SceneObject> startPosition;
  Ref<SceneObject> endPosition;
  float moveSpeed = 1;
  Ref<Button> PlayBtn;
  Ref<Button> SettingBtn;
  Ref<Button> ExitBtn;
  Ref<SceneObject> MainPanel;
  Ref<SceneObject> MainGameLogo;
  Ref<SceneObject> WhatToExitPopUp;
  Ref<SceneObject> ItsNotPCVersionPopUp;
  bool isHomePageUIAccessabl = false;
  Ref<CanvasGroup> DisclaimerPanel;
  Ref<CanvasGroup> HeadPhone;
  Ref<CanvasGroup> BlackPanel;
  Ref<Quorvale::MiniSupportPanel> MiniSupportPanel;

 private:
  Routine Starting();
  void Slide(void (SlideHideShow::*slide)()) const;

  bool NeedToShowMiniSupport = false;
};

}  // namespace Quorvale
