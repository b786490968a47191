/*
 * Holds one hint at a time and offers it once its delay has run out. ReInitializecHint arms it,
 * RefreshHints counts down on the five-second event, and at zero the button appears. Pressing the
 * button runs the hint's action and activates the text, while the panel around it is opened by
 * OpenPopUP. ReDisableHint withdraws the hint at any stage.
 */
#include "game/ui/HintManager.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "game/core/TimedGameEvents.h"
#include "game/ui/InterfaceSound.h"
#include "game/ui/Pulse.h"

namespace Quorvale {
namespace {

constexpr int kTickSeconds = 5;
constexpr float kPanelFade = 0.5F;

}  // namespace

QUORVALE_COMPONENT(HintManager);

void HintManager::Describe(Description<HintManager>& type) {
  type.Field("MainPanelGroup", &HintManager::MainPanelGroup).Required();
  type.Field("HintBtn", &HintManager::HintBtn).Required();
  type.Field("PopUpOKBtn", &HintManager::PopUpOKBtn).Required();
  type.Field("PopUpText", &HintManager::PopUpText).Required();
  type.Field("HintButtonIcon", &HintManager::HintButtonIcon).Required();
  type.Operation("OpenPopUP", &HintManager::OpenPopUP);
  type.Operation("ClosePopUP", &HintManager::ClosePopUP);
}

void HintManager::Awake() { Instance = this; }

void HintManager::Start() {
  PopUpOKBtn->OnClick.Add(this, &HintManager::PopUpOKBtnCE);
  HideHintBtn();
  ClosePopUP();
  // The icon stays still until a hint is armed.
  HintButtonIcon->SetEnabled(false);
}

void HintManager::ReInitializecHint(std::function<void()> eventToInvoke,
                                    const std::string& hintText, int showHintAfter) {
  HideText();
  InvokeAsHint = std::move(eventToInvoke);
  ShowHintAfter = showHintAfter;
  // Arming during a countdown would otherwise subscribe twice and take 10 seconds off per event.
  StopCountdown();
  TimedGameEvents::OnFiveSecondTimedEvent.Add(this, &HintManager::RefreshHints);
  PopUpText->text = "Hint: " + hintText;
  HintButtonIcon->SetEnabled(true);
}

void HintManager::ReDisableHint() {
  HideHintBtn();
  StopCountdown();
  PopUpText->text.clear();
  HideText();
  // Raised last, so a listener that arms a new hint does not have it wiped by the steps above.
  OnReDisableInvoke.Raise();
}

void HintManager::RefreshHints() {
  ShowHintAfter -= kTickSeconds;
  // Only an exact zero shows the button: 15 goes to 10, 5, 0, but 12 would go to 7, 2, -3 and pass
  // it by.
  if (ShowHintAfter != 0) return;
  ShowHintBtn();
  PlayInterfaceSound("hint");
  StopCountdown();
}

void HintManager::StopCountdown() {
  TimedGameEvents::OnFiveSecondTimedEvent.Remove(this, &HintManager::RefreshHints);
}

void HintManager::ShowHintBtn() {
  // Undoes the lock that OnHintBtnCE puts on the button after a press.
  HintBtn->interactable = true;
  HintBtn->Object().SetActive(true);
  // Removing first keeps a single subscription however often the button is shown, so one press
  // runs the action once.
  HintBtn->OnClick.Remove(this, &HintManager::OnHintBtnCE);
  HintBtn->OnClick.Add(this, &HintManager::OnHintBtnCE);
}

void HintManager::HideHintBtn() {
  HintBtn->Object().SetActive(false);
  HintBtn->OnClick.Remove(this, &HintManager::OnHintBtnCE);
}

void HintManager::OnHintBtnCE() {
  HintBtn->interactable = false;
  RunAction();
  PopUpText->Object().SetActive(true);
  HintButtonIcon->SetEnabled(false);
}

void HintManager::OpenPopUP() { SetActiveCanvasGroup(*MainPanelGroup, true, kPanelFade); }

void HintManager::ClosePopUP() { SetActiveCanvasGroup(*MainPanelGroup, false, kPanelFade); }

// Runs the same stored action as the hint button, so an action must bear being called twice for
// one hint. It comes last, so that a pop-up it opens or a hint it arms is not closed again here.
void HintManager::PopUpOKBtnCE() {
  ClosePopUP();
  HideHintBtn();
  RunAction();
}

void HintManager::HideText() {
  PopUpText->Object().SetActive(false);
  SetShown(*MainPanelGroup, false);  // The pop-up would be left standing empty.
}

// Does nothing for a hint that was armed with an empty action.
void HintManager::RunAction() const {
  // A copy, since the action may arm another hint.
  if (const auto action = InvokeAsHint) action();
}

void HintManager::SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration) {
  SetShown(group, state, duration, *this);
}

}  // namespace Quorvale
