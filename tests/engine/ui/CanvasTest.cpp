/*
 * Drives the interface with fed pointer, text and window input and checks what responds, what is
 * drawn and how fades end. Load puts the given objects under one Canvas and runs a step, after
 * which controls are found by path and pressed at their centres. The last tests go through the
 * Renderer instead, either capturing a picture or collecting the overlay's triangles. Input is
 * handled in a step, so the fixture's helpers feed an event and then advance a frame.
 */
#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

using testing::ElementsAre;

class CanvasTest : public testing::Test {
 protected:
  void Load(const std::string& children) {
    // Set on each load, so that canvas units and pixels agree again after a test has changed the
    // window.
    game.input.FeedScreenSize({1920, 1080});
    game.LoadYaml("[{name: Canvas, Canvas: {}, children: [" + children + "]}]");
    game.Step();
  }
  Vec2 Center(const char* path) { return ui.CenterOf(game.Find(path)); }
  void Tap(const char* path) { game.TapAt(Center(path)); }
  void Finger(int id, PointerPhase phase, Vec2 position) {
    game.input.FeedFinger(id, phase, position);
    // A step after each event keeps the phases of a press in separate frames.
    game.Step();
  }

  Harness game;
  // Declared after the Harness, and therefore initialized once that has been constructed.
  Ui& ui = Service<Ui>();
};

TEST_F(CanvasTest, AnchorsHoldAtEveryShapeOfWindow) {
  Load("{name: Corner, RectTransform: {anchor: topRight, position: [-20, -10], size: [200, 100]}}");
  // The scale is the smaller of width / 1920 and height / 1080: for 960 by 720 that is 0.5, not
  // 0.67.
  for (const auto& [screen, scale] :
       {std::pair{Vec2(960, 720), 0.5F}, {Vec2(2400, 1080), 1}, {Vec2(3840, 2160), 2}}) {
    game.input.FeedScreenSize(screen);
    // The centre lies 20 + 200 / 2 = 120 in from the right and 10 + 100 / 2 = 60 down from the
    // top. At 960 by 720 that is halved, giving (900, 690). No step is run, so the layout must
    // follow the new size when it is asked for.
    EXPECT_LT(glm::distance(Center("Corner"), screen - Vec2(120, 60) * scale), 0.01F);
  }
}

TEST_F(CanvasTest, APressReachesOnlyWhatIsUsableAndInFront) {
  const std::string button = "{name: Target, RectTransform: {size: 100}, Button: {}}";
  const auto under = [&](const std::string& parent) {
    return "{" + parent + ", children: [" + button + "]}";
  };
  // Later siblings lie in front, and a higher sortOrder beats that order. An Image blocks when it
  // is a raycast target, unless its group is transparent or lets presses through. The masks are 10
  // wide: a button centred under one is reachable at its centre, but one moved 30 aside has its
  // centre outside the 5 that show on that side.
  const std::pair<std::string, bool> cases[] = {
      {button + ", {Image: {}}", true},
      {button + ", {Image: {raycastTarget: true}}", false},
      {button + ", {Image: {raycastTarget: true}, CanvasGroup: {alpha: 0}}", true},
      {button + ", {Image: {raycastTarget: true}, CanvasGroup: {blocksRaycasts: false}}", true},
      {"{Canvas: {sortOrder: 1}, Image: {raycastTarget: true}}, " + button, false},
      {under("CanvasGroup: {interactable: false}"), false},
      {under("scale: 0"), false},
      {under("Mask: {}, RectTransform: {size: 10}"), true},
      {"{Mask: {}, RectTransform: {size: 10}, children: [{name: Target, Button: {}, "
       "RectTransform: {position: [30, 0], size: 100}}]}",
       false},
  };
  for (const auto& [objects, reached] : cases) {
    Load(objects);
    EXPECT_EQ(ui.Reaches(game.Find("Target")), reached) << objects;
  }
}

TEST_F(CanvasTest, EachFingerStaysWithItsControlAndOnlyALiftInsideClicks) {
  Load(
      "{name: Slider, prefab: ui/slider, with: {position: [0, 300]}}, {name: Go, prefab: "
      "ui/button}");
  int clicks = 0;
  game.Get<Button>("Go").OnClick.Add(&ui, [&] { ++clicks; });
  const Slider& slider = game.Get<Slider>("Slider");

  Finger(1, PointerPhase::Down, Center("Slider") - Vec2(300, 0));
  Finger(2, PointerPhase::Down, Center("Go"));
  // Finger 1 still holds the slider although it is now over the button. Only its sideways position
  // counts, and the button's centre is level with the slider's middle, hence 0.5.
  Finger(1, PointerPhase::Move, Center("Go"));
  // The slider already belongs to finger 1, so this press must not pull the value to the far end.
  Finger(3, PointerPhase::Down, Center("Slider") + Vec2(300, 0));
  Finger(1, PointerPhase::Up, Center("Go"));
  EXPECT_FLOAT_EQ(slider.Value(), 0.5F);
  // Finger 1 was lifted over the button but had gone down on the slider, so it does not click.
  EXPECT_EQ(clicks, 0);
  Finger(2, PointerPhase::Up, Center("Go"));
  EXPECT_EQ(clicks, 1);

  // Pressed on the button and lifted in the corner, which is no click.
  game.Drag(Center("Go"), {5, 5});
  Finger(1, PointerPhase::Down, Center("Go"));
  // Losing focus has to release the held button without counting as a click.
  game.input.FeedFocusLoss();
  game.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.IsPressed(game.Find("Go")));
}

TEST_F(CanvasTest, AGroupKeepsOneToggleOn) {
  Load(
      "{ToggleGroup: {}, children: [{name: A, prefab: ui/toggle, Toggle: {isOn: true}},"
      " {name: B, prefab: ui/toggle, with: {position: [0, 200]}}]}");
  std::vector<bool> changes;
  game.Get<Toggle>("A").OnValueChanged.Add(&ui, [&](bool on) { changes.push_back(on); });
  Tap("B");
  // B is already on, and tapping it again must not leave the group with none. A therefore hears a
  // single change, its own switching off.
  Tap("B");
  EXPECT_TRUE(game.Get<Toggle>("B").IsOn());
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(CanvasTest, ADropdownOpensOverItsNeighbours) {
  Load(
      "{name: Choice, prefab: ui/dropdown, Dropdown: {options: [Easy, Normal, Hard]}},"
      "{name: Below, prefab: ui/button, with: {position: [0, -200]}}");
  Tap("Choice");
  // A tap away from the list closes it without choosing.
  game.TapAt({5, 5});
  Tap("Choice");
  Tap("Below");
  // The tap aimed at Below landed on the open list in front of it, on the option with index 1,
  // Normal. Choosing closes the list, so Below can be reached again.
  EXPECT_EQ(game.Get<Dropdown>("Choice").Value(), 1);
  EXPECT_TRUE(ui.Reaches(game.Find("Below")));
}

TEST_F(CanvasTest, ATextInputErasesWholeCharactersAndSubmits) {
  Load("{name: Input, prefab: ui/text-input}");
  std::string submitted;
  game.Get<TextInput>("Input").OnSubmit.Add(&ui,
                                            [&](const std::string& line) { submitted = line; });
  // Typed before the field has been tapped, so it must not turn up in the submitted line.
  game.input.FeedText("unheard");
  game.Step();
  Tap("Input");
  game.input.FeedText("go क्ष");
  // The last character is made of three code points, and one press removes them together, leaving
  // the space.
  game.Tap(Key::Backspace);
  game.Tap(Key::Enter);
  EXPECT_EQ(submitted, "go ");
}

TEST_F(CanvasTest, TheLatestOrderToAGroupWinsEvenInAPause) {
  Load("{name: Panel, CanvasGroup: {}}, {name: Runner, CanvasGroup: {}}");
  auto& panel = game.Get<CanvasGroup>("Panel");
  // The runner sits on an object of its own, because the panel ends up inactive and deactivating
  // an object ends its routines.
  Component& runner = game.Get<CanvasGroup>("Runner");
  Time::SetScale(0);
  SetShown(panel, false, 1, runner);
  game.RunFor(0.5F);
  EXPECT_NEAR(panel.alpha, 0.5F, 0.03F);
  EXPECT_FALSE(panel.interactable);

  // Turns the fade round halfway. Had the first order gone on running, it would have hidden the
  // panel by the end of this second.
  SetShown(panel, true, 1, runner);
  game.RunFor(1);
  EXPECT_TRUE(panel.Object().Active());
  EXPECT_EQ(panel.alpha, 1);

  SetShown(panel, false, 1, runner);
  game.RunFor(1.1F);
  EXPECT_FALSE(panel.Object().Active());
}

TEST_F(CanvasTest, ACanvasInTheWorldReadsTheRightWayRoundFromItsFront) {
  Window::EnsureOffscreen();
  // The camera stands at z = 1 and is turned to look back at the canvas, so it sees the side that
  // faces +z.
  game.LoadYaml(R"(
    - {Camera: {}, position: [0, 0, 1], rotation: [0, 180, 0]}
    - Canvas: {worldSize: [1, 1]}
      children: [{RectTransform: {anchor: topLeft, size: 500}, Image: {color: "#ff0000"}}]
  )");
  const Bitmap picture = Service<Renderer>().Capture(64, 64);
  // Red must fill the upper left quarter alone. A mirrored canvas would show it at (44, 20), an
  // upside-down one at (20, 44).
  EXPECT_GT(picture.At(20, 20).r, 128);
  EXPECT_LT(picture.At(44, 20).r, 64);
  EXPECT_LT(picture.At(20, 44).r, 64);
}

TEST_F(CanvasTest, FillsCoverTheirShareOfTheRectangle) {
  for (const char* method : {"horizontal", "vertical", "radial"}) {
    Load(fmt::format(
        "{{RectTransform: {{size: 100}}, Image: {{fillMethod: {}, fillAmount: 0.375}}}}", method));
    Overlay overlay;
    Service<Renderer>().OnOverlay.Raise(overlay);
    const auto corners = overlay.Triangles();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 first = corners[i].position;
      // Half the length of the cross product of two edges is a triangle's area, whichever way
      // round its corners run.
      area += glm::length(
                  glm::cross(corners[i + 1].position - first, corners[i + 2].position - first)) /
              2;
    }
    // 0.375 of 100 by 100 is 3750. For the radial fill that is 135 degrees, three of the square's
    // eight equal wedges of 1250 each.
    EXPECT_NEAR(area, 3750, 1) << method;
  }
}

TEST_F(CanvasTest, AFrameThatFillsTheGlyphSheetStillShowsEveryLetter) {
  const auto paintedVertices = [&](const char* text) {
    Load(fmt::format("{{RectTransform: {{size: 9000}}, Text: {{text: {}, size: 192}}}}", text));
    Overlay overlay;
    Service<Renderer>().OnOverlay.Raise(overlay);
    return overlay.Triangles().size();
  };
  // Either set of letters fits on the sheet alone, but not both together.
  paintedVertices("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  // This frame starts with the capitals and digits still on the sheet, so it runs out of room
  // partway. It must yield as many vertices as the same text drawn again right after it.
  const std::size_t crowded = paintedVertices("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(crowded, paintedVertices("abcdefghijklmnopqrstuvwxyz"));
}

}  // namespace
}  // namespace Quorvale
