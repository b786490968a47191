/*
 * Decides at start from a stored integer whether the panel is shown. Accepting hides it and stores
 * 1, while cancelling leaves the flag alone and quits by a way that depends on the platform. The
 * link buttons only open pages named in the configuration.
 */
#include "game/frontend/AcceptTermsPanel.h"

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "game/core/Configuration.h"
#include "game/frontend/Sharing.h"
#include "game/frontend/Tost.h"

namespace Quorvale {
namespace {

constexpr const char* kAcceptedKey = "TermsAreAccepted";

}  // namespace

QUORVALE_COMPONENT(AcceptTermsPanel);

void AcceptTermsPanel::Describe(Description<AcceptTermsPanel>& type) {
  type.Field("MainPanel", &AcceptTermsPanel::MainPanel).Required();
  type.Operation("OpenTermsLink", &AcceptTermsPanel::OpenTermsLink);
  type.Operation("OpenPrivacyLink", &AcceptTermsPanel::OpenPrivacyLink);
  type.Operation("AcceptBtnCE", &AcceptTermsPanel::AcceptBtnCE);
  type.Operation("CancelBtnCE", &AcceptTermsPanel::CancelBtnCE);
}

void AcceptTermsPanel::Start() {
  MainPanel->SetActive(Service<Preferences>().GetInt(kAcceptedKey) == 0);
}

void AcceptTermsPanel::OpenTermsLink() { OpenWebPage(Service<Configuration>().termsPage); }

void AcceptTermsPanel::OpenPrivacyLink() { OpenWebPage(Service<Configuration>().privacyPage); }

void AcceptTermsPanel::AcceptBtnCE() {
  MainPanel->SetActive(false);
  Service<Preferences>().SetInt(kAcceptedKey, 1);
}

void AcceptTermsPanel::QuitApplication() {
  // Android finishes its activity instead; there the quit request is only the fallback.
  if (Service<Device>().platform == Platform::Android) return CloseAndroidApp();
  Service<Device>().quitRequested = true;
}

void AcceptTermsPanel::CloseAndroidApp() {
  auto& android = Service<AndroidBridge>();
  // Both the lookup of the activity and the call sit inside the try, so a standard exception from
  // either ends in the ordinary quit request instead of leaving the player in the game.
  try {
    android.Call(android.CurrentActivity().value(), "finishAffinity");
  } catch (const std::exception&) {
    Tost::show("Failed to close the app");
    Service<Device>().quitRequested = true;
  }
}

}  // namespace Quorvale
