/*
 * Drives the scene named TestScene with fed keys, mouse moves and clicks, then checks positions, a
 * written picture and downloaded records. The fixture is itself a Harness, so the tests step and
 * search the scene directly. Its constructor has already run half a second when a test body
 * starts, which counts towards timed events.
 */
#include <gtest/gtest.h>

#include "engine/assets/Bitmap.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "game/core/Configuration.h"
#include "game/devtools/GoogleSheetToJson.h"
#include "support/Harness.h"
#include "support/WebServer.h"

namespace Quorvale {
namespace {

class TestSceneTest : public testing::Test, public Harness {
 protected:
  TestSceneTest() {
    Load("TestScene");
    RunFor(0.5F);
  }
};

TEST_F(TestSceneTest, TheWalkerLooksWalksAndJumps) {
  const SceneObject& walker = Find("Walker");
  const Vec3 start = walker.Position();
  input.FeedKey(Key::W, true);
  RunFor(0.5F);
  input.FeedKey(Key::W, false);
  // Half a second at 5 metres a second.
  EXPECT_NEAR(walker.Position().x - start.x, 2.5F, 0.1F);

  Tap(Key::Space);
  float apex = 0;
  for (int frame = 0; frame < 90; ++frame, Step())
    apex = std::max(apex, walker.Position().y - start.y);
  EXPECT_NEAR(apex, 1, 0.08F);
  EXPECT_NEAR(walker.Position().y, start.y, 0.02F);

  Tap(Key::Tab);
  input.FeedMouseMove({}, {0, 5000});
  Step();
  // However far the mouse moves, the view must stop at straight up and not tip over.
  EXPECT_LT(AngleBetween(Find("Walker camera").Forward(), kUp), 0.1F);
}

TEST_F(TestSceneTest, AClickOnTheFloorSendsTheDoctorThereEvenAcrossAPause) {
  const Vec3 goal{19, 0, 4.5F};
  TapAt(Vec2(Camera::Main()->WorldToScreen(goal)));
  EXPECT_LT(Distance(Find("Destination").Position(), goal), 0.05F);

  RunFor(1);
  Time::SetScale(0);
  Step(5);
  Time::SetScale(1);
  RunFor(6);
  EXPECT_LT(Distance(Find("Click-to-move doctor").Position(), goal), 0.6F);
}

TEST_F(TestSceneTest, TheCaptureIsWrittenAfterTenSecondsEvenWhenPaused) {
  Window::EnsureOffscreen();
  input.FeedScreenSize({160, 90});
  Time::SetScale(0);
  const std::string path = Service<Device>().dataFolder + "/TerrainImage 2.png";
  // With the fixture's half second this makes 9.8 seconds, just too early; the next 0.4 reach
  // 10.2.
  RunFor(9.3F);
  EXPECT_ANY_THROW(Bitmap::Load(path));
  RunFor(0.4F);
  const Bitmap picture = Bitmap::Load(path);
  EXPECT_EQ(picture.width, 160);
  // If all pixels equalled the first, the picture would be blank.
  EXPECT_NE(std::ranges::count(picture.pixels, picture.pixels.front()), std::ssize(picture.pixels));
}

TEST_F(TestSceneTest, TheSpreadsheetBecomesRecordsOrOneError) {
  const WebServer server([](const httplib::Request& request, httplib::Response& response) {
    response.status = request.path == "/beds.csv" ? 200 : 404;
    // The rows cover the parser's edges: spaces around a name are trimmed, a blank line is
    // skipped, a missing field becomes empty and a surplus one is dropped.
    response.body = "bed, name\r\n6, Pari \r\n \r\n7\n8,a,b\n";
  });
  const auto download = [&](const std::string& path) {
    Service<Configuration>().spreadsheet = server.Address() + path;
    Load("TestScene");
    const auto& records = Get<GoogleSheetToJson>("Tools").records;
    RunUntil(
        [&] {
          // The reply arrives in real time, so each step sleeps a little to keep game time from
          // using up the limit first.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return !records.empty() || !Errors().empty();
        },
        9);
    return records;
  };

  EXPECT_EQ(download("/beds.csv"),
            (std::vector<GoogleSheetToJson::Record>{{{"bed", "6"}, {"name", "Pari"}},
                                                    {{"bed", "7"}, {"name", ""}},
                                                    {{"bed", "8"}, {"name", "a"}}}));
  EXPECT_TRUE(download("/missing.csv").empty());
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Quorvale
