/*
 * Checks the flickering lights, the thunder, the rain and the rats, each in a small scene of its
 * own written in YAML. The tests start an effect or raise an event, run frames and then look at
 * what can be seen or heard: light switches, volumes, positions. Where a component takes a range,
 * the scene often gives it equal ends, so the results can be counted exactly. Time runs at 60
 * frames a second here, which the counts of switches rely on.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/scares/FlickeringLightEffect.h"
#include "game/scares/RainSFX.h"
#include "game/scares/RatsPatrollingSystem.h"
#include "game/scares/ThunderManager.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

class FlickerTest : public testing::Test, public Harness {
 protected:
  // Equal minimum and maximum leave one pace for each style: 0.5 s slow, 0.2 s medium and 0.1 s
  // fast.
  FlickerTest() {
    LoadYaml(R"(
- name: Lamp
  Light: {}
  FlickeringLightEffect: {lightSources: [.], lightStage: true, minTSlow: 0.5, maxTSlow: 0.5,
                          minTMedium: 0.2, maxTMedium: 0.2, minTFast: 0.1, maxTFast: 0.1})");
  }

  FlickeringLightEffect& Lamp() { return Get<FlickeringLightEffect>("Lamp"); }
  bool Lit() { return Get<Light>("Lamp").Enabled(); }
  // Compares the light before and after each frame, so a change made between two calls is not
  // counted.
  int SwitchesIn(int seconds) {
    int switches = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const bool before = Lit();
      Step();
      if (Lit() != before) ++switches;
    }
    return switches;
  }
};

TEST_F(FlickerTest, AFlickerKeepsItsPaceAndEndsAtRestWhateverInterruptsIt) {
  // The flicker has to run on real time, so it is tested with game time stopped.
  Time::SetScale(0);
  Lamp().FlickeringEffect(2, 1);
  Lamp().allRefresh();
  // 2 s at 0.5 s each make 4 switches, an even number, so the light ends lit. The refresh in
  // between must not change that.
  EXPECT_EQ(SwitchesIn(3), 4);
  EXPECT_TRUE(Lit());

  Lamp().FlickeringEffect(2, 1);
  Lamp().scaryEffect(0.3F, 3);
  EXPECT_LT(SwitchesIn(3), 12);
  EXPECT_FALSE(Lamp().flickeringIE.Running());

  Lamp().FlickeringEffect(1, 4);
  RunFor(1.1F);
  EXPECT_FALSE(Lamp().flickeringIE.Running()) << "a pace of 0 must end too";

  Lamp().FlickeringEffect(0, 0);
  RunFor(12);
  // A length of 0 means no end: it still flickers after 12 s.
  EXPECT_GT(SwitchesIn(1), 0);
}

TEST_F(FlickerTest, EachStyleHasItsPaceAndANegativeLengthNone) {
  struct Case {
    float seconds;
    float style;
    int switches;
  };
  for (const auto& [seconds, style, switches] :
       {Case{1.05F, 1, 2}, Case{1.05F, 0.5F, 2}, Case{1.05F, 2, 6}, Case{1.05F, 3, 10},
        Case{-1, 1, 0}}) {
    Lamp().FlickeringEffect(seconds, style);
    EXPECT_EQ(SwitchesIn(2), switches) << "style " << style << " for " << seconds << " s";
    EXPECT_TRUE(Lit());
  }
  // The fourth pace is left at nothing here: a switch every frame.
  Lamp().FlickeringEffect(1.05F, 2.5F);
  // 1.05 s is about 63 frames, so a switch in each frame gives well over 50.
  EXPECT_GT(SwitchesIn(2), 50);
}

TEST_F(FlickerTest, ABlackOutEndsInABurstUnlessItIsForGood) {
  Lamp().turnOffLightFor(2.1F);
  EXPECT_FALSE(Lit());
  // Going dark happened inside the call, before counting began, so no switch is seen here.
  EXPECT_EQ(SwitchesIn(2), 0);
  EXPECT_GT(SwitchesIn(8), 3);
  EXPECT_TRUE(Lit());

  Lamp().turnOffLightFor(0);
  EXPECT_EQ(SwitchesIn(10), 0);
  EXPECT_FALSE(Lit());
}

TEST(ThunderTest, ThundersOnItsTimeEndsEachFlashDarkAndQuietensOrRises) {
  Harness game;
  game.LoadYaml("[{name: Player, tag: Player}, {include: play/weather}]");
  auto& storm = game.Get<ThunderManager>("Weather");
  const auto lit = [&] { return storm.LightMat->Active(); };
  EXPECT_FALSE(game.RunUntil(lit, 5));
  EXPECT_TRUE(game.RunUntil(lit, 5.3F)) << "the first comes within 10 s";
  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(game.RunUntil(lit, 31));
    storm.ThunderPeriod = 0;
    game.RunFor(2.5F);
    // The flash has to be over after 2.5 s and the sky then stays dark for 7 s more.
    EXPECT_FALSE(game.RunUntil(lit, 7));
  }

  struct Storm {
    float volume, shortest, longest;
    bool operator==(const Storm&) const = default;
  };
  const auto mood = [&] {
    return Storm{storm.audioSource->volume, storm.ThunderPeriodMin, storm.ThunderPeriodMax};
  };
  storm.DecreaseVolume();
  // Both calls set fixed values instead of moving by a step, so a single increase goes straight
  // from the quiet mood to the full one.
  EXPECT_EQ(mood(), (Storm{0.15F, 30, 60}));
  storm.IncreaseVolume();
  EXPECT_EQ(mood(), (Storm{1, 10, 30}));
}

TEST(RainTest, NumbersTheFloorsByDepthAndFollowsTheShelterOnEachScan) {
  Harness game;
  game.LoadYaml(R"(
- {name: Player, tag: Player}
- {name: Roof, position: [0, 8.5, 0], BoxCollider: {size: [4, 0.2, 4]}}
- name: Rain
  position: [0, 10, 0]
  AudioSource: {}
  RainSFX:
    isRunning: true
    AllRanges: [{Distance: 2, Pitch: 1, Volume: 0.8}, {Distance: 4, Pitch: 0.5, Volume: 0.3}]
    AllRangesForLightNing: [{}, {}]
- {name: Thing})");
  SceneObject& thing = game.Find("Thing");
  // Each row ends just short of its depth.
  for (const auto& [height, floor] : std::initializer_list<std::pair<float, int>>{
           {11, 0}, {8.01F, 0}, {8, 1}, {6.01F, 1}, {6, 0}, {-20, 0}}) {
    thing.SetPosition({0, height, 0});
    EXPECT_EQ(RainSFX::Instance->WhichFloorObjectIs(thing), floor) << "at " << height;
  }

  const AudioSource& rain = game.Get<AudioSource>("Rain");
  SceneObject& player = game.Find("Player");
  const auto scanWith = [&](const Vec3& at) {
    // Two seconds are enough for a scan to notice the new place.
    player.SetPosition(at);
    game.RunFor(2);
    return rain.volume;
  };
  EXPECT_FLOAT_EQ(scanWith({0, 7, 0}), 0.3F) << "under the roof";
  // The roof reaches only 2 to each side, so x = 5 is in the open.
  EXPECT_FLOAT_EQ(scanWith({5, 7, 0}), 1) << "out in the rain";
  EXPECT_FLOAT_EQ(scanWith({0, 7, 0}), 1) << "back at the depth it last acted on";
  // Depth 3.5 is on the same floor as 3 but is a new depth, so the scan acts again.
  EXPECT_FLOAT_EQ(scanWith({0, 6.5F, 0}), 0.3F);
  RainSFX::Instance->isRunning = false;
  EXPECT_FLOAT_EQ(scanWith({5, 7, 0}), 0.3F) << "when it is not running";
}

TEST(RatsTest, RunAlongTheirFloorWhenThePlayerIsNearAndThenRetire) {
  Harness game;
  // Three rats exactly and an unshuffled path from A to B make the end of the run predictable.
  game.LoadYaml(R"(
- name: Rats
  position: [0, 4, 0]
  RatsPatrollingSystem: {ratTemplate: figures/rat, movementPoints: [A, B], isShuffleMovePoints: false,
                         minRats: 3, maxRats: 3, MaxPlayCount: 2}
- {name: A, position: [0, 4, 0]}
- {name: B, position: [0, 4, 6]})");
  auto& system = game.Get<RatsPatrollingSystem>("Rats");
  const auto rats = [&] { return system.Object().GetAllInChildren<Animator>(); };
  const auto playerAt = [](float x) {
    QuorvaleGameEvents::OnPlayerPositionChangedIn_5_Seconds.Raise({x, 4, 0});
  };
  const auto finished = [&] { return !system.isRatsRunning; };

  playerAt(10.1F);
  EXPECT_TRUE(rats().empty());
  // At exactly 10 the rats start, while 10.1 was too far. The two calls after it come during the
  // run and must not add more rats.
  playerAt(10);
  playerAt(0);
  playerAt(50);
  ASSERT_EQ(rats().size(), 3);
  for (const Ref<Animator>& rat : rats()) EXPECT_FLOAT_EQ(rat->Object().Position().y, 4);
  ASSERT_TRUE(game.RunUntil(finished, 20));

  // The stragglers of the first run are replaced while they are still moving.
  playerAt(0);
  game.RunFor(20);
  ASSERT_EQ(rats().size(), 3);
  // All three must have come to rest at B, where z is 6.
  for (const Ref<Animator>& rat : rats()) EXPECT_NEAR(rat->Object().Position().z, 6, 0.11F);
  // Both runs allowed by MaxPlayCount are used up, so this call switches the system off.
  playerAt(0);
  EXPECT_FALSE(system.Object().Active());
}

}  // namespace
}  // namespace Quorvale
