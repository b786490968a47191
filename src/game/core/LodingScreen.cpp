/*
 * Shows and hides two full-screen layers by fading them. The first copy to wake becomes the
 * lasting Instance; a later one tells it to hide the loading panel and then removes itself. Both
 * layers go through ChangeAlpha, while the loading text runs as a routine of its own beside the
 * fades.
 */
#include "game/core/LodingScreen.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"

namespace Quorvale {
namespace {

constexpr float kLoadingFadeSeconds = 1;
constexpr float kBlankFadeSeconds = 0.5F;
constexpr float kDotSeconds = 0.7F;
constexpr std::size_t kMostDots = 4;

}  // namespace

QUORVALE_COMPONENT(LodingScreen);

void LodingScreen::Describe(Description<LodingScreen>& type) {
  type.Field("BlankScreen", &LodingScreen::BlankScreen).Required();
  type.Field("LoadingScreen", &LodingScreen::LoadingScreen).Required();
  type.Field("LoadingTxt", &LodingScreen::LoadingTxt).Required();
  type.Field("VersionTxt", &LodingScreen::VersionTxt).Required();
}

void LodingScreen::Awake() {
  if (Instance) {
    Instance->SetLoadingPanel(false);
    return Object().Destroy();
  }
  Instance = this;
  Object().MakePersistent();
  BlankScreen->Object().SetActive(false);
  VersionTxt->text =
      fmt::format("Beta Version v{} (Under Development)", Service<Device>().appVersion);
}

void LodingScreen::Start() { SetLoadingPanel(false); }

void LodingScreen::SetLoadingPanel(bool state) {
  // Restarted for hiding as well, so the dots keep moving while the panel fades out.
  Restart(LoadingTxtIE, LoadingTxtAnimation());
  // Starting from the opposite end gives a full fade each time, even if an earlier one was cut
  // short.
  LoadingScreen->alpha = state ? 0 : 1;
  ChangeAlpha(*LoadingScreen, state, kLoadingFadeSeconds);
}

void LodingScreen::AccessBlankScreen(bool state) {
  ChangeAlpha(*BlankScreen, state, kBlankFadeSeconds);
}

void LodingScreen::AccessBlankScreen(bool state, float fadeDuration) {
  BlankScreen->alpha = state ? 0 : 1;
  ChangeAlpha(*BlankScreen, state, fadeDuration);
}

void LodingScreen::ChangeAlpha(CanvasGroup& layer, bool shown, float seconds) {
  layer.Object().SetActive(true);
  // Follows the target at once: a layer that is fading out takes no more input.
  layer.interactable = shown;
  StartRoutine(shown ? Fade(&layer, 1, seconds, Clock::Game)
                     : FadeAway(&layer, seconds, Clock::Game, [this] {
                         // Both layers share this callback. When the black layer is gone but the
                         // loading panel is still up, the text has to go on.
                         if (!LoadingScreen->Object().Active()) LoadingTxtIE.Stop();
                       }));
}

Routine LodingScreen::LoadingTxtAnimation() {
  // The remainder by 5 gives 0, 1, 2, 3, 4 dots and then 0 again, a round of 3.5 seconds. It waits
  // in real time, so a paused game does not freeze it.
  for (std::size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    co_await RealSeconds(kDotSeconds);
    LoadingTxt->text = "loading" + std::string(dots, '.');
  }
}

}  // namespace Quorvale
