/*
 * Checks the services that the core include brings into a scene: the timed ticks, the overlay with
 * its blank and loading layers, and the configuration reader. The fixture loads core under the
 * home scene's name, and tests load it again under other names to see what is kept. The timed
 * events are static and outlive a scene, so whether a load drops their listeners depends on the
 * name it was given. Listen records ticks as characters in one string, which shows both their
 * number and their order.
 */
#include <gmock/gmock.h>

#include "engine/base/Data.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Configuration.h"
#include "game/core/LodingScreen.h"
#include "game/core/PersistObjectsEachScenes.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/SceneNames.h"
#include "game/core/TimedEventsController.h"
#include "game/core/TimedGameEvents.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

class CoreServicesTest : public testing::Test, public Harness {
 protected:
  CoreServicesTest() { LoadCore(kHomeScene); }

  void LoadCore(const std::string& name) { LoadYaml("[{include: core}]", name); }
  void Listen(Event<float>& tick, char mark) {
    // Registered in the name of the fixture's own listener, so the handlers are tied to something
    // that ends with the test.
    tick.Add(&listener, [this, mark] { heard += mark; });
  }

  Referent listener;
  std::string heard;
};

TEST_F(CoreServicesTest, TicksComeInOrderAndOutliveAFailingHandler) {
  // Added first to the half-second event, so the mark registered after it shows that a throw does
  // not stop the other handlers.
  TimedGameEvents::OnHalfSecondTimedEvent.Add(&listener, [] { throw std::runtime_error("no"); });
  // Registered from the longest interval to the shortest, so the order heard cannot come from the
  // order of registration.
  Listen(TimedGameEvents::OnFiveSecondTimedEvent, '5');
  Listen(TimedGameEvents::OnThreeSecondTimedEvent, '3');
  Listen(TimedGameEvents::OnTwoSecondTimedEvent, '2');
  Listen(TimedGameEvents::OnOneSecondTimedEvent, '1');
  Listen(TimedGameEvents::OnHalfSecondTimedEvent, '.');
  TimedGameEvents::OnFiveSecondTimedEvent.Add(&listener, [](float time) {
    EXPECT_EQ(time, Time::Now()) << "a tick carries the game time at which it was taken";
  });
  RunFor(1.45F);
  EXPECT_EQ(heard, "");
  RunFor(4.6F);
  // The first tick falls 1.5 seconds after the load, and ten half-second ticks fit into 6.05
  // seconds. Within one tick the shorter intervals come first: the fourth, 2 seconds in, gives
  // ".12", and the tenth gives ".15".
  EXPECT_EQ(heard, "..1..12..13..12..15");
  // One for each half-second tick, from the handler that throws.
  EXPECT_EQ(TakeErrors().size(), 10);
}

TEST_F(CoreServicesTest, OneLoopRunsHoweverManyScenesLoadAndOnlyHomeOrRetryDropsListeners) {
  // If each load started a loop of its own, several would be running by now and the "111" below
  // would be longer.
  for (const char* scene : {kHomeScene, kPlayScene, kHomeScene}) {
    RunFor(1);
    LoadCore(scene);
  }
  // A listener is added before each change and 3 seconds are run after it. The home scene and a
  // retry drop it. The lower-case name does not count as home, so the listener stays and hears one
  // tick a second.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[this] { LoadCore(kHomeScene); }, ""},
      {[] { QuorvaleGameEvents::OnGameRetryed.Raise(); }, ""},
      {[this] { LoadCore("homescene"); }, "111"},
  };
  for (const auto& [change, expected] : cases) {
    Listen(TimedGameEvents::OnOneSecondTimedEvent, '1');
    change();
    RunFor(3);
    EXPECT_EQ(std::exchange(heard, {}), expected);
  }
}

TEST_F(CoreServicesTest, TheLoadingPanelEndsHiddenWhenASceneArrivesDuringItsFadeIn) {
  LodingScreen& overlay = *LodingScreen::Instance;
  RunFor(2);
  overlay.SetLoadingPanel(true);
  Time::SetScale(0);
  RunFor(2.2F);
  // With game time stopped the dots go on, while the panel's opacity does not move.
  EXPECT_EQ(overlay.LoadingTxt->text, "loading..");
  EXPECT_LT(overlay.LoadingScreen->alpha, 0.01F);

  Time::SetScale(1);
  LoadCore(kPlayScene);
  RunFor(1.1F);
  // The second core brings an overlay of its own, but the first one must remain the instance,
  // since callers may hold on to it.
  EXPECT_EQ(LodingScreen::Instance, &overlay);
  // The scene's own copies of the overlay and of the keeper have gone, with all under them.
  EXPECT_EQ(world.Root().GetAllInChildren<LodingScreen>().size(), 1U);
  EXPECT_EQ(world.Root().GetAllInChildren<PersistObjectsEachScenes>().size(), 1U);
  EXPECT_EQ(world.Root().GetAllInChildren<TimedEventsController>().size(), 1U);
  EXPECT_FALSE(overlay.LoadingScreen->Object().Active());
  const std::string last = overlay.LoadingTxt->text;
  RunFor(1);
  // An unchanged text shows that the dots have stopped along with the panel.
  EXPECT_EQ(overlay.LoadingTxt->text, last);
}

TEST_F(CoreServicesTest, TheOverlaysLayersEaseOnGameTimeAndTheDotsCountToFour) {
  LodingScreen& overlay = *LodingScreen::Instance;
  CanvasGroup& black = *overlay.BlankScreen;
  EXPECT_THAT(overlay.VersionTxt->text,
              testing::MatchesRegex("Beta Version v[0-9.]+ \\(Under Development\\)"));
  EXPECT_FALSE(black.Object().Active());
  // A duration of 0 takes effect within the call, without a step.
  overlay.AccessBlankScreen(true, 0);
  EXPECT_EQ(black.alpha, 1);
  EXPECT_TRUE(black.interactable);

  // Smooth steps: a quarter of the way in time is 0.15625 of the way in opacity.
  overlay.AccessBlankScreen(false, 1);
  // The layer stops taking input as soon as the fade out begins, not when it ends.
  EXPECT_FALSE(black.interactable);
  RunFor(0.25F);
  EXPECT_NEAR(black.alpha, 1 - 0.15625F, 0.03F);
  RunFor(0.25F);
  EXPECT_NEAR(black.alpha, 0.5F, 0.03F);
  Time::SetScale(0);
  RunFor(1);
  // A second with game time stopped must leave the fade where it was.
  EXPECT_NEAR(black.alpha, 0.5F, 0.03F);
  Time::SetScale(1);
  RunFor(0.55F);
  EXPECT_FALSE(black.Object().Active());

  // The short form goes from wherever it stands, over half a second.
  overlay.AccessBlankScreen(true);
  RunFor(0.25F);
  EXPECT_NEAR(black.alpha, 0.5F, 0.06F);
  // The long form starts from fully black, wherever the layer stood.
  overlay.AccessBlankScreen(false, 1);
  RunFor(0.25F);
  // The layer stood near 0.5. A fade from there would be at about 0.42 by now, so 0.84 shows the
  // jump to full black.
  EXPECT_NEAR(black.alpha, 1 - 0.15625F, 0.03F);
  overlay.AccessBlankScreen(false);
  RunFor(0.5F);
  EXPECT_FALSE(black.Object().Active());

  overlay.SetLoadingPanel(true);
  RunFor(0.5F);
  EXPECT_NEAR(overlay.LoadingScreen->alpha, 0.5F, 0.03F);
  RunFor(3.05F);
  EXPECT_EQ(overlay.LoadingTxt->text, "loading....");
  RunFor(0.7F);
  // After four dots the text goes back to none.
  EXPECT_EQ(overlay.LoadingTxt->text, "loading");
}

TEST(ConfigurationTest, RefusesUnknownKeysAndAddressesThatAreNotOnTheWeb) {
  Configuration configuration;
  // An empty value is accepted for a known key, and so is a plain web address on the local
  // machine.
  configuration.Read(Data::Parse("termsPage: http://localhost/terms\nstorePage:", "good.yaml"));
  EXPECT_EQ(configuration.termsPage, "http://localhost/terms");
  for (const char* text : {"\ntermPage: http://localhost", "\ntermsPage: file:///etc/passwd"}) {
    EXPECT_THAT([&] { configuration.Read(Data::Parse(text, "bad.yaml")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.yaml:2")));
  }
}

}  // namespace
}  // namespace Quorvale
