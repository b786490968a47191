/*
 * Builds small scenes from YAML text, feeds them finger events, slider values and screen sizes,
 * and compares what the widgets then show. Every scene goes through Load, which fixes the screen
 * at 1920 by 1080, so an object in the middle of the canvas has its centre at (960, 540). Finger
 * events and time pass through the harness, and results are read from the widgets' public fields
 * or from the centre that the Ui service gives for an object.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/player/SimpleJoystick.h"
#include "game/player/Touchpad.h"
#include "game/ui/SlideHideShow.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  void Load(const std::string& children) {
    game.input.FeedScreenSize({1920, 1080});
    game.LoadYaml("[{Canvas: {}, children: [" + children + "]}]");
    game.Step();
  }
  // The extra fields follow a comma inside the braces. An empty string leaves that comma trailing,
  // which YAML's flow style allows.
  SimpleJoystick& LoadJoystick(const std::string& fields) {
    Load("{name: Zone, SimpleJoystick: {JoystickBase: Base, Stick: Stick, " + fields +
         "}, children: ["
         "{name: Base, RectTransform: {}, Image: {}}, {name: Stick, RectTransform: {}, Image: "
         "{}}]}");
    return game.Get<SimpleJoystick>("Zone");
  }
  // Each call is one event and one frame. Two events within a single frame need FeedFinger called
  // directly for the first.
  void Finger(PointerPhase phase, Vec2 position) {
    game.input.FeedFinger(0, phase, position);
    game.Step();
  }
  Vec2 Center(const char* path) { return Service<Ui>().CenterOf(game.Find(path)); }

  Harness game;
};

TEST_F(WidgetsTest, TheJoystickCentresOnThePressAndFollowsOrClampsBeyondItsRange) {
  // The range is 50 units: a drag of 25 gives 0.5. A drag of 80 is clamped to 1 and the base
  // follows by the excess, 80 - 50 = 30, unless MoveBase is false. The drag (60, 80) is 100 long,
  // so it keeps its direction and becomes (0.6, 0.8).
  const struct {
    const char* fields;
    Vec2 drag, value;
    float baseMoves;
  } cases[] = {{"", {25, 0}, {0.5F, 0}, 0},
               {"", {80, 0}, {1, 0}, 30},
               {"MoveBase: false", {60, 80}, {0.6F, 0.8F}, 0},
               {"JoystickMoveAxis: Vertical", {80, -25}, {0, -0.5F}, 0}};
  const Vec2 press(300, 200);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fields);
    const SimpleJoystick& stick = LoadJoystick(each.fields);
    Finger(PointerPhase::Down, press);
    Finger(PointerPhase::Move, press + each.drag);
    EXPECT_NEAR(stick.HorizontalValue, each.value.x, 1e-4F);
    EXPECT_NEAR(stick.VerticalValue, each.value.y, 1e-4F);
    EXPECT_NEAR(Center("Base").x, press.x + each.baseMoves, 0.01F);
    Finger(PointerPhase::Up, press);
    EXPECT_EQ(Center("Base"), Vec2(960, 540));
  }
}

TEST_F(WidgetsTest, AJoystickHiddenUnderTheThumbLetsGo) {
  const SimpleJoystick& stick = LoadJoystick("");
  Finger(PointerPhase::Down, {300, 200});
  Finger(PointerPhase::Move, {300, 300});
  // No Up event is fed, so hiding the object must itself clear the value.
  stick.Object().SetActive(false);
  game.Step();
  EXPECT_EQ(stick.VerticalValue, 0);
}

TEST_F(WidgetsTest, TheLookPadSumsAFrameStopsAtRestAndGlidesAfterALift) {
  Load("{name: Pad, Touchpad: {Sensitivity: 1.5, ControlMoveAxis: Horizontal}}");
  const Touchpad& pad = game.Get<Touchpad>("Pad");
  Finger(PointerPhase::Down, {100, 100});
  // Fed without a step, so this move and the next share a frame: (5 + 7) * 1.5 = 18. The 30 units
  // upwards are dropped by the Horizontal axis.
  game.input.FeedFinger(0, PointerPhase::Move, {105, 100});
  Finger(PointerPhase::Move, {112, 130});
  game.Step(2);
  EXPECT_EQ(pad.HorizontalValue, 18);
  EXPECT_EQ(pad.VerticalValue, 0);
  game.Step();
  EXPECT_EQ(pad.HorizontalValue, 0);

  // The lift's own movement still counts: 20 * 1.5 = 30, already damped once by 0.95 in the same
  // frame.
  Finger(PointerPhase::Up, {132, 130});
  EXPECT_NEAR(pad.HorizontalValue, 30 * 0.95F, 0.01F);
  game.RunFor(2);
  EXPECT_LT(pad.HorizontalValue, 0.1F);
}

TEST_F(WidgetsTest, ASlideReversesInAPauseAndSurvivesAResize) {
  Load(
      "{name: Away, RectTransform: {anchor: right, position: [200, 0]}},"
      "{name: Panel, prefab: ui/button, SlideHideShow: {HideTransform: Away, HideOnAwake: true}}");
  auto& panel = game.Get<SlideHideShow>("Panel");
  // With time stopped, the slide can only move by a clock that ignores the scale.
  Time::SetScale(0);
  game.input.FeedScreenSize({2400, 1080});
  game.Step();
  // The hidden place hangs on the right edge, so it moves with the new width: 2400 + 200 = 2600.
  EXPECT_EQ(Center("Panel"), Vec2(2600, 540));

  panel.ShowThis();
  game.RunFor(0.2F);
  const float reached = Center("Panel").x;
  panel.HideThis();
  // Read with no frame in between, so a jump to either end on reversing would show.
  EXPECT_NEAR(Center("Panel").x, reached, 5);
  panel.ShowThis();
  game.RunFor(0.55F);
  EXPECT_EQ(Center("Panel"), Vec2(1200, 540));
}

TEST_F(WidgetsTest, ASliderLabelRoundsHalvesToEven) {
  // The slider runs to 4, so a value of 2 reads as 50%. Whole numbers take the even neighbour of a
  // half: 2.5 gives 2 and 3.5 gives 4.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"isItPer: true, ShowPerSymbol: true", 2, "50%"},
      {"isItInt: true", 2.5F, "2"},
      {"isItInt: true", 3.5F, "4"},
      {"", 0.756F, "0.76"}};
  for (const auto& [fields, value, expected] : cases) {
    Load(
        fmt::format("{{name: Slider, prefab: ui/slider, Slider: {{maxValue: 4}}, children: "
                    "[{{name: Reading, Text: {{}}, SliderPer: {{{}}}}}]}}",
                    fields));
    game.Get<Slider>("Slider").SetValue(value);
    EXPECT_EQ(game.Get<Text>("Reading").text, expected);
  }
}

}  // namespace
}  // namespace Quorvale
