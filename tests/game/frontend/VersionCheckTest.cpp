/*
 * Runs the home scene's version check against a local web server and compares what the player
 * would see with an expected string. Outcome first visits with no address, drains the toast that
 * follows, then points the handler at its server and steps the game until the request has ended.
 * Preferences last between calls within a test, and the counted quiet after closing an update
 * rests on that. The last test polls a WebRequest directly, with no scene.
 */
#include <future>

#include "engine/platform/WebRequest.h"
#include "engine/ui/Text.h"
#include "game/frontend/Home.h"
#include "game/frontend/VersionControlHandler.h"
#include "support/WebServer.h"

namespace Quorvale {
namespace {

using namespace std::chrono_literals;

class VersionCheck : public Home {
 protected:
  // The space and the ampersand test the encoding: sent raw, the value would end at the ampersand.
  VersionCheck() { device.appVersion = "1.0 &b"; }

  // Visits the home scene while a service gives that reply, and says what the player then sees.
  std::string Outcome(const std::string& reply, int status = 200) {
    const WebServer service([&](const httplib::Request& request, httplib::Response& response) {
      // The target is the path as sent, so it still holds %20, while get_param_value returns the
      // decoded value.
      EXPECT_EQ(request.method + request.target, "POST/Quorvale%20Server/API/VersionControl.php");
      EXPECT_EQ(request.get_param_value("verify_version"), "1.0 &b");
      response.status = status;
      response.set_content(reply, "text/plain");
    });
    addresses.versionServer.clear();
    Visit();
    EXPECT_EQ(TakeToasts(), Texts{"Failed to verify LTS version"}) << "with no address";

    // Asked again by hand, so as to know when the reply has been dealt with.
    addresses.versionServer = service.Address();
    auto& handler = game.Get<VersionControlHandler>("Update");
    const RoutineHandle request = handler.StartRoutine(handler.VersionControlRequest());
    while (request.Running()) game.Step();

    // Comparing two booleans for inequality asks that exactly one of the two is showing.
    EXPECT_NE(Shown("Update pop-up"), Shown("Home panel"));
    std::string seen;
    for (const std::string& toast : TakeToasts()) seen += "(" + toast + ")";
    for (const Ref<Text>& label : game.Find("Update pop-up").GetAllInChildren<Text>()) {
      if (label->Object().Active() && !label->text.empty()) seen += "[" + label->text + "]";
    }
    return seen;
  }
};

TEST_F(VersionCheck, AnswersEachKindOfReply) {
  const std::string failed = "(Failed to verify LTS version)";
  // The third field decides whether Close is offered: 0 gives Close and Update, 1 gives Update
  // alone. A reply that ends before its fourth field fails, while an empty fourth field is
  // accepted and shows no label.
  const std::pair<std::string, std::string> cases[] = {
      {"success|1.0 &b|1|Hi", ""},
      {"success|1.1|0|<b>New</b>",
       "[A new version][<b>New</b>][Update 1.0 &b to 1.1][Close][Update]"},
      {"success|1.1|1|", "[A new version][Update 1.0 &b to 1.1][Update]"},
      {"closed|Back soon", "[Alert!][Back soon]"},
      {"success|1.1|1", failed},
      {"<html>", failed},
      {"", failed},
      {"closed|" + std::string(100000, 'x'), failed},
  };
  for (const auto& [reply, seen] : cases) EXPECT_EQ(Outcome(reply), seen) << reply.substr(0, 30);
  // The body alone would have raised the alert, so the status has to count as well.
  EXPECT_EQ(Outcome("closed|Not found", 404), failed);
}

TEST_F(VersionCheck, ClosingAnUpdateQuietensFiveVisitsUnlessItIsForced) {
  const std::string optional = "success|1.1|0|";
  const std::string popUp = Outcome(optional);
  Press({"Later button"});
  EXPECT_TRUE(Shown("Home panel"));
  EXPECT_TRUE(Outcome("success|1.1|1|").ends_with("[Update]"));
  // The forced pop-up used up the first of the five visits, so four quiet ones are left.
  for (int visit = 2; visit <= 5; ++visit) EXPECT_EQ(Outcome(optional), "(App update required)");
  EXPECT_EQ(Outcome(optional), popUp);

  Press({"Later button"});
  EXPECT_EQ(preferences.GetInt("ShowUpdateAfter"), 5);
  EXPECT_EQ(Outcome("success|1.0 &b|0|"), "");
  EXPECT_EQ(preferences.GetInt("ShowUpdateAfter"), 0) << "up to date ends the quiet at once";
  EXPECT_EQ(Outcome(optional), popUp);
}

TEST(WebRequest, GivesUpOnASilentServerWithoutBlockingAndRefusesOtherSchemes) {
  // Declared before the server, so that it outlives the handler that refers to it.
  std::promise<void> release;
  const WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/file") return response.set_redirect("file:///etc/passwd");
    release.get_future().wait_for(10s);
  });
  for (const std::string& address : {server.Address() + "/slow", server.Address() + "/file",
                                     std::string("file:///etc/passwd")}) {
    WebRequest request = WebRequest::Get(address, {.seconds = 0.3F});
    int polls = 0;
    for (; !request.Poll(); ++polls) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(request.Succeeded()) << address;
    EXPECT_EQ(request.Text(), "");
    // More than one poll shows that Poll returned while the server was still silent. The other
    // addresses may fail at the first poll.
    EXPECT_TRUE(polls > 1 || !address.ends_with("slow"));
  }
  // Lets the slow handler return now instead of sitting out its ten seconds.
  release.set_value();
}

}  // namespace
}  // namespace Quorvale
