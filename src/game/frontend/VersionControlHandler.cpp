/*
 * Asks a server whether the installed version is current and shows an update offer, an alert or
 * just the home panel. Start settles from a stored countdown whether an optional offer may open
 * the pop-up, then starts the request. The routine polls once a frame, parses the reply and hands
 * it to OfferUpdate or ShowAlert. The pop-up and the home page's main panel are switched together,
 * so HomePageMan::Instance must be set by then.
 */
#include "game/frontend/VersionControlHandler.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Configuration.h"
#include "game/frontend/HomePageMan.h"
#include "game/frontend/Sharing.h"
#include "game/frontend/Tost.h"

namespace Quorvale {
namespace {

constexpr int kQuietVisits = 5;

WebRequest AskService() {
  constexpr WebLimits kLimits{.replyBytes = 4096};
  std::string address = Service<Configuration>().versionServer;
  // Drops a closing slash so the path below does not produce a double one. An empty address stays
  // empty instead of turning into a bare path.
  if (address.ends_with('/')) address.pop_back();
  if (!address.empty()) address += "/Quorvale%20Server/API/VersionControl.php";
  return WebRequest::Post(address, {{"verify_version", Service<Device>().appVersion}}, kLimits);
}

std::vector<std::string> SplitFields(std::string_view reply) {
  // Starts with one empty field, so fields[0] exists even for an empty reply. Empty fields are
  // kept: "a||b" gives "a", "" and "b".
  std::vector<std::string> fields(1);
  for (const char letter : reply) {
    if (letter == '|') {
      fields.emplace_back();
    } else {
      fields.back() += letter;
    }
  }
  return fields;
}

}  // namespace

QUORVALE_COMPONENT(VersionControlHandler);

void VersionControlHandler::Describe(Description<VersionControlHandler>& type) {
  using Self = VersionControlHandler;
  type.Field("MainPanel", &Self::MainPanel).Required();
  type.Field("UpdateBtn", &Self::UpdateBtn).Required();
  type.Field("CloseBtn", &Self::CloseBtn).Required();
  type.Field("UpdatHeadingTxt", &Self::UpdatHeadingTxt).Required();
  type.Field("UpdateMessageTxt", &Self::UpdateMessageTxt).Required();
  type.Field("VersionShown", &Self::VersionShown).Required();
}

void VersionControlHandler::Start() {
  UpdateBtn->OnClick.Add(this, &VersionControlHandler::UpdateBtnCE);
  CloseBtn->OnClick.Add(this, &VersionControlHandler::CloseBtnCE);
  ShowUpdateAfter = Service<Preferences>().GetInt(ShowUpdateAfterTag);
  // Closing the pop-up stores 5. The next five starts find 5, 4, 3, 2 and 1, stay quiet and count
  // down; the sixth finds 0 and may show it again.
  NeedToShowUpdatePopUp = ShowUpdateAfter <= 0;
  if (!NeedToShowUpdatePopUp)
    Service<Preferences>().SetInt(ShowUpdateAfterTag, ShowUpdateAfter - 1);
  StartRoutine(VersionControlRequest());
}

void VersionControlHandler::SetActiveUpdatePopUp(bool active) {
  MainPanel->SetActive(active);
  // The home panel is always set to the opposite of the pop-up, so passing false also brings the
  // home page's entries back.
  HomePageMan::Instance->MainPanel->SetActive(!active);
}

void VersionControlHandler::UpdateBtnCE() { OpenWebPage(Service<Configuration>().storePage); }

void VersionControlHandler::CloseBtnCE() {
  SetActiveUpdatePopUp(false);
  Service<Preferences>().SetInt(ShowUpdateAfterTag, kQuietVisits);
}

std::optional<VersionControlHandler::Reply> VersionControlHandler::ReadReply(
    std::string_view text) {
  const std::vector<std::string> fields = SplitFields(text);
  const bool success = fields[0] == "success";
  // The length check must come before the fields are read. "success|1.3|1|Text" has the four parts
  // a success needs; any other first word needs only a message after it. Further fields are
  // ignored, so a message ends at its first '|'.
  if (fields.size() < (success ? 4U : 2U)) return std::nullopt;
  if (!success) return Reply{.message = fields[1]};
  return Reply{
      .success = true, .latest = fields[1], .forced = fields[2] == "1", .message = fields[3]};
}

Routine VersionControlHandler::VersionControlRequest() {
  WebRequest request = AskService();
  while (!request.Poll()) co_await NextFrame();
  const std::optional<Reply> reply = request.Succeeded() ? ReadReply(request.Text()) : std::nullopt;
  if (!reply) {
    Tost::show("Failed to verify LTS version");
    // A failed request or unreadable reply does not lock the player out: the home panel is shown.
    SetActiveUpdatePopUp(false);
  } else if (reply->success) {
    UpdateMessageTxt->text = reply->message;
    OfferUpdate(reply->latest, reply->forced);
  } else {
    ShowAlert(reply->message);
  }
}

void VersionControlHandler::OfferUpdate(const std::string& latest, bool forced) {
  const std::string& installed = Service<Device>().appVersion;
  // An up-to-date game clears the countdown, so the next update is offered without leftover quiet
  // visits.
  if (latest == installed) return Service<Preferences>().SetInt(ShowUpdateAfterTag, 0);
  VersionShown->text = "Update " + installed + " to " + latest;
  UpdateBtn->Object().SetActive(true);
  CloseBtn->Object().SetActive(!forced);
  // A forced update overrides the quiet visits and has no close button. With 3 visits left, a
  // forced one opens the pop-up, while an optional one only gives a toast.
  NeedToShowUpdatePopUp |= forced;
  NeedToShowUpdatePopUp ? SetActiveUpdatePopUp(true) : Tost::show("App update required");
}

void VersionControlHandler::ShowAlert(const std::string& message) {
  UpdatHeadingTxt->text = "Alert!";
  UpdateMessageTxt->text = message;
  // With both buttons hidden and the home panel off, an alert offers no way past it on this page.
  UpdateBtn->Object().SetActive(false);
  CloseBtn->Object().SetActive(false);
  SetActiveUpdatePopUp(true);
}

}  // namespace Quorvale
