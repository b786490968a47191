// The one hint button, which shows when the player has been stuck for a while.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class CanvasGroup;
class Pulse;
class Text;

class HintManager : public Component {
 public:
  static void Describe(Description<HintManager>& type);
  void Awake() override;
  void Start() override;

  // Replaces the present hint. The delay is seconds of game time, a positive multiple of 5; the
  // action may be empty.
  void ReInitializecHint(std::function<void()> eventToInvoke, const std::string& hintText,
                         int showHintAfter);
  void ReDisableHint();

  void ShowHintBtn();
  void HideHintBtn();
  void OnHintBtnCE();
  void OpenPopUP();
  void ClosePopUP();
  void PopUpOKBtnCE();
  void SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration);

  static inline Ref<HintManager> Instance;

  Ref<CanvasGroup> MainPanelGroup;
  Ref<Button> HintBtn;
  Ref<Button> PopUpOKBtn;
  Ref<Text> PopUpText;
  Ref<Pulse> HintButtonIcon;
  int ShowHintAfter = 0;
  std::function<void()> InvokeAsHint;
  Event<> OnReDisableInvoke;  // Where a hint's action leaves its clean-up.

 private:
  void RefreshHints();
  void StopCountdown();
  void HideText();
  void RunAction() const;
};

}  // namespace Quorvale
