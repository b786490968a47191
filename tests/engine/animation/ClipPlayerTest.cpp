/*
 * Plays keyed clips on a small stage and checks what they set, which events they call and in what
 * order. The fixture steps a quarter of a second at a time, so expected values can be worked out
 * by hand. CueSheet receives both kinds of output: a track drives its level, and events append to
 * its cues, which TakeCues hands over and clears.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Description.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CueSheet : Component {
  static void Describe(Description<CueSheet>& type) {
    type.Field("level", &CueSheet::level);
    // Keeps the cues in the order they were called, so the tests can check order and repeats as
    // well as number.
    type.Operation("Note", [](CueSheet& self, int cue) { self.cues.push_back(cue); });
  }

  float level = 0;
  std::vector<int> cues;
};

QUORVALE_COMPONENT(CueSheet);

class ClipPlayerTest : public testing::Test, public Harness {
 protected:
  ClipPlayerTest() : Harness({.frameTime = 0.25F}) {
    // The events are listed out of order on purpose, as they have to fire by time. Round borrows
    // them through the YAML anchor and has no tracks, so its length of 1 s comes from its last
    // event.
    LoadYaml(R"(
- name: Stage
  CueSheet: {}
  children: [{name: Doll, active: false}]
  ClipPlayer:
    clips:
      - name: Slide
        tracks:
          - {property: position, ease: linear, keys: {0: [0, 0, 0], 1: [4, 0, 0]}}
          - {property: CueSheet.level, ease: smooth, keys: {0: 0, 1: 1}}
          - {target: Doll, property: active, keys: {0: false, 0.7: true}}
        events: &notes
          - {time: 1, call: CueSheet.Note, with: 3}
          - {time: 0, call: CueSheet.Note, with: 1}
          - {time: 0.5, call: CueSheet.Note, with: 2}
      - {name: Round, loop: true, events: *notes}
      - name: Hand over
        events:
          - {time: 0.1, call: ClipPlayer.PlayClip, with: Slide}
          - {time: 0.2, call: CueSheet.Note, with: 9})");
  }

  ClipPlayer& Player() { return Get<ClipPlayer>("Stage"); }
  std::vector<int> TakeCues() { return std::exchange(Get<CueSheet>("Stage").cues, {}); }
};

TEST_F(ClipPlayerTest, KeysTransformsFlagsAndFieldsBothWays) {
  Player().Play();
  Step();
  // A quarter of a second into a linear slide from 0 to 4.
  EXPECT_FLOAT_EQ(Find("Stage").Position().x, 1);
  EXPECT_FLOAT_EQ(Get<CueSheet>("Stage").level, SmoothStep(0.25F));
  Step();
  EXPECT_FALSE(Find("Doll").Active());
  // Runs past the end of the clip, where the last keys have to hold.
  Step(5);
  EXPECT_TRUE(Find("Doll").Active());
  EXPECT_FLOAT_EQ(Find("Stage").Position().x, 4);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_THAT(TakeCues(), ElementsAre(1, 2, 3));

  // The track for Doll has lost its target, and playing backwards has to carry on without it.
  Find("Doll").Destroy();
  Player().PlayBackwards();
  Step(5);
  EXPECT_FLOAT_EQ(Find("Stage").Position().x, 0);
  EXPECT_THAT(TakeCues(), ElementsAre(3, 2, 1));
}

TEST_F(ClipPlayerTest, ALoopMissesNoEventInALongFrameAndHoldsInAPause) {
  Player().SetSpeed("Round", 9);
  Player().Play("Round");
  Step();
  // At speed 9 a frame covers 2.25 s: two full rounds and the start of a third, whose first event
  // is due at once.
  EXPECT_THAT(TakeCues(), ElementsAre(1, 2, 3, 1, 2, 3, 1));
  Time::SetScale(0);
  Step(3);
  EXPECT_THAT(TakeCues(), ElementsAre());
}

TEST_F(ClipPlayerTest, AnEventThatStartsAnotherClipEndsItsOwn) {
  Player().Play("Hand over");
  Step(2);
  EXPECT_TRUE(Player().IsPlaying("Slide"));
  // The first frame passes both 0.1 and 0.2, but the event at 0.1 has already ended this clip, so
  // 9 is never noted. The 1 comes from the start of Slide.
  EXPECT_THAT(TakeCues(), ElementsAre(1));
}

TEST_F(ClipPlayerTest, FaultyClipsFailTheLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {"nowhere/nothing", "no clip"},
      {"{tracks: [{property: colour, keys: {0: 1}}]}", "must be position"},
      {"{tracks: [{property: ClipPlayer.clips, keys: {0: 1}}]}", "can be keyed"},
      {"{tracks: [{property: scale, keys: {1: 1, 0: 2}}]}", "must rise"},
      {"{loop: true}", "needs a length"}};
  for (const auto& [clip, complaint] : cases) {
    const std::string scene = "[{name: A, ClipPlayer: {clips: [" + clip + "]}}]";
    EXPECT_THAT([&] { LoadYaml(scene); },
                testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

TEST(CurveTest, ASplineFlowsThroughItsKeysWithoutOvershooting) {
  // The steep rise from 1 to 10 followed by a level stretch would push a plain spline above 10 and
  // back, which the loop would see as a fall. It also runs beyond the first and last keys.
  const Curve curve(Data::Parse("{0: 0, 1: 1, 1.1: 10, 3: 10}", "keys"));
  for (float time = -1; time < 4; time += 0.01F) {
    EXPECT_LE(curve.At(time).x, curve.At(time + 0.01F).x + 1e-5F) << time;
  }
  // The first stretch climbs 1 per second on average, or 0.01 in this interval. The curve has to
  // be steeper than that as it nears the key, not level out at it.
  EXPECT_GT(curve.At(1).x - curve.At(0.99F).x, 0.01F);
}

}  // namespace
}  // namespace Quorvale
