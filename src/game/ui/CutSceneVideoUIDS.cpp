/*
 * Fades the film overlay and its skip buttons, either at once or after a wait. The waits run as
 * routines on the UIManager, so its Instance must exist before these methods are called.
 */
#include "game/ui/CutSceneVideoUIDS.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kFade = 1;

void SetShownAfter(float wait, Ref<CanvasGroup> group, bool shown) {
  // Counts real time, not game time. The lambda holds its own copy of the reference, so it needs
  // nothing from the caller when the wait ends.
  UIManager::Instance->StartRoutine(After(wait, Clock::Real, [group, shown] {
    UIManager::Instance->SetActiveCanvasGroup(*group, shown, kFade);
  }));
}

}  // namespace

void CutSceneVideoUIDS::Describe(Description<CutSceneVideoUIDS>& type) {
  type.Field("MainCG", &CutSceneVideoUIDS::MainCG).Required();
  type.Field("SkipCG", &CutSceneVideoUIDS::SkipCG).Required();
  type.Field("SkipBtn", &CutSceneVideoUIDS::SkipBtn).Required();
  type.Field("ExtraSkipBtn", &CutSceneVideoUIDS::ExtraSkipBtn).Required();
}

void CutSceneVideoUIDS::SetMainPanel(bool state) const {
  UIManager::Instance->SetActiveCanvasGroup(*MainCG, state, kFade);
  // Set without the fade, so no skip button lingers while the overlay itself is still fading.
  SetShown(*SkipCG, false);
}

void CutSceneVideoUIDS::SetSkipPanel(bool state) const {
  UIManager::Instance->SetActiveCanvasGroup(*SkipCG, state, kFade);
}

void CutSceneVideoUIDS::ShowSkipBtnAfter(float duration) const {
  SetShownAfter(duration, SkipCG, true);
}

void CutSceneVideoUIDS::SetExtraSkipBtnActiveAfter(float duration, bool state) const {
  SetShownAfter(duration, ExtraSkipBtn->Object().Get<CanvasGroup>(), state);
}

}  // namespace Quorvale
