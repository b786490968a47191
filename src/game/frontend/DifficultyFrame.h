// The play menu: Continue or New Game. Its modes and options are only shown; nothing reads them.
#pragma once

#include <array>

#include "game/frontend/Backstory.h"

namespace Quorvale {

class Button;
class SlideHideShow;
class Toggle;
class ToggleGroup;

class DifficultyFrame : public Component {
 public:
  static inline Ref<DifficultyFrame> Instance;
  static void Describe(Description<DifficultyFrame>& type);

  void ContinueBtnCE();
  void StartNewGameBtnCE();
  void BackToHomeBtnCE();
  void RefreshModeData(const Toggle& toggle, bool isOn);

  // A plainer backstory of the frame's own, told only before the very first game.
  void StartNewGame();
  void LoadNewgamePlayScene() { backstory_.BeginGame(); }
  void BackStorySkipBtnCE() { backstory_.Skip(); }

  void Validate() override;
  void Awake() override;
  void Start() override;

  Ref<SceneObject> MainFrame;
  Ref<Quorvale::SlideHideShow> SlideHideShow;
  Ref<Button> BackBtn;
  Ref<Button> ContinueBtn;
  Ref<Button> NewGameBtn;
  Ref<ToggleGroup> toggleGroup;  // Each of its toggles is named by the number of its mode.
  Ref<Text> AboutModeTxt;
  Ref<Toggle> ExtraLocks;
  Ref<Toggle> Pari;
  Ref<Toggle> Doctor;
  Ref<Toggle> HumanEater;
  Ref<SceneObject> ShowBackstoryPanel;
  Ref<Button> BackStorySkipBtn;
  Ref<Text> BackStoryParagraphText;
  int PlayCount = 0;  // As it was when the home scene opened.

 private:
  struct Option {
    Ref<Toggle> toggle;
    bool wasOn = false;
  };

  std::array<Option, 4> options_;
  Backstory backstory_;
};

// Has no behaviour.
class DropdownSelectInput : public Component {};

}  // namespace Quorvale
