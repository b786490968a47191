// The play scene's own panels, resumed at the checkpoint.
#include <gmock/gmock.h>

#include "engine/assets/Bitmap.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/core/AudioManager2D.h"
#include "game/core/LodingScreen.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/SceneNames.h"
#include "game/items/InventoryManager.h"
#include "game/items/UniversalItemScript.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/Touchpad.h"
#include "game/scares/JustSeeThis.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/InstructionSteps.h"
#include "game/ui/InstructionsManager.h"
#include "game/ui/MapManager.h"
#include "game/ui/ObjectiveTextList.h"
#include "game/ui/Pulse.h"
#include "game/ui/TextFile.h"
#include "game/ui/ToBeContinue.h"
#include "game/ui/UIManager.h"
#include "game/ui/localisationHandler.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Fixture for the panels of the play scene. The helpers take scene object paths and turn them into
// visibility, words or screen rectangles, so that a test can compare panels in pixels whatever the
// window's size.
class InterfaceTest : public Hospital {
 protected:
  // A frame lasts 0.05 s, so a second is twenty frames. The spans given to RunFor mostly stop a
  // few frames before or after the moment a test is about.
  explicit InterfaceTest(bool touch = false) : Hospital({.frameTime = 0.05F, .touch = touch}) {}

  // Tests that must see the tutorial load the scene themselves instead, because Resume turns the
  // lessons off.
  void Play() {
    Resume();
    game.RunFor(1.5F);  // Until the black layer has faded and lets pointers through.
  }
  bool Shown(const char* path) { return game.Find(path).Active(); }
  // The result refers to the label's own string, not to a copy, so it lives no longer than the
  // label and changes with it.
  const std::string& Words(const char* path) { return game.Find(path).GetInChildren<Text>()->text; }
  Vec2 Center(const char* path) { return Service<Ui>().CenterOf(game.Find(path)); }
  // The 0.6 s afterwards are twelve frames, for panels to slide in or out. A test that has to look
  // right after the press calls game.TapAt itself.
  void Tap(const char* path) {
    game.TapAt(Center(path));
    game.RunFor(0.6F);
  }
  // In pixels, as laid out now.
  Bounds OnScreen(const char* path) { return OnScreen(game.Find(path)); }
  // The surface has to be read after the layout, or a window size fed just before would still give
  // the old rectangle.
  static Bounds OnScreen(const SceneObject& object) {
    Service<Ui>().CenterOf(object);  // Lays the canvases out.
    const Surface surface = Surface::Of(object);
    return Rectangle(surface.ToScreen(surface.min), surface.ToScreen(surface.max));
  }
  // Where the words of a label that sits in the middle of its rectangle are drawn.
  Bounds Ink(const char* path) { return Ink(*game.Find(path).GetInChildren<Text>()); }
  // A label's rectangle is usually larger than its words, so comparing rectangles would report
  // overlaps nobody sees. A label aligned any other way keeps its whole rectangle, which can only
  // make an overlap check stricter.
  static Bounds Ink(Text& label) {
    const Bounds box = OnScreen(label.Object());
    if (label.align != Anchor::Center) return box;
    const Surface surface = Surface::Of(label.Object());
    // The width passed in is where the words wrap, in the canvas's own units. With a preferred
    // size of 200 by 40 and 1.5 pixels per unit, half comes to 150 by 30, so the result is 300 by
    // 60 pixels around the middle.
    const Vec2 half = label.PreferredSize(surface.Size().x) * surface.pixelsPerUnit / 2.0F;
    const Vec2 middle(box.Center());
    return Rectangle(middle - half, middle + half);
  }
  // The corners of each model's own box below an object, as a camera sees them from 0 to 1.
  static Bounds InView(const Camera& eye, SceneObject& object) {
    // One box grows around the corners of each model found, so it can be larger than the visible
    // shape and errs towards reporting an overlap. An object without models leaves it as
    // constructed.
    Bounds inView;
    for (const Ref<ModelRenderer>& model : object.GetAllInChildren<ModelRenderer>()) {
      const Bounds& box = model->model->bounds;
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the low or high side of each axis. Corner 5 is 101
        // in binary and gives (1, 0, 1): the highest x, the lowest y and the highest z.
        const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec4 point =
            model->Object().WorldMatrix() * Vec4(glm::mix(box.min, box.max, pick), 1);
        // Depth is multiplied away, so two things at different distances still count as
        // overlapping when they meet in the picture.
        inView.Add(eye.WorldToViewport(point) * Vec3(1, 1, 0));
      }
    }
    return inView;
  }
  // The canvas found upwards from the object decides what is drawn over what; a higher order lies
  // on top.
  int Layer(const char* path) { return game.Find(path).GetInParents<Canvas>()->sortOrder; }
  // The corners may come in either order, because the bounds simply grow to hold both. Depth stays
  // at nought, as it does in InView, so the two kinds of box can be compared.
  static Bounds Rectangle(Vec2 corner, Vec2 other) {
    Bounds bounds;
    for (const Vec2& each : {corner, other}) bounds.Add(Vec3(each, 0));
    return bounds;
  }

  // Set up after the base class, which has to have the game running before a service can be asked
  // for. Tests write to it before loading when the scene should start with a stored value.
  Preferences& preferences = Service<Preferences>();
};

// The same fixture with the touch scheme on, where the tutorial has lessons to give and on-screen
// buttons take the place of keys.
class TouchInterfaceTest : public InterfaceTest {
 protected:
  TouchInterfaceTest() : InterfaceTest(true) {}

  // Not through Resume, which switches the tutorial off.
  void PlayUntilLessonsAreDue() {
    // The checkpoint is written by hand so that the scene still resumes there. The 10.5 s that
    // follow pass the tenth second, when the first lesson is due.
    preferences.SetString(SavedProgress::kCheckpointKey, "CheckPoint_1");
    game.Load("PlayScene");
    game.RunFor(10.5F);
  }
  // Joins the words of the labels below the tutorial, so a test needs no knowledge of which bubble
  // is in use, and an empty result means that no lesson is being shown.
  std::string Lessons() {
    std::string all;
    for (const Ref<Text>& label : game.Find("Tutorial").GetAllInChildren<Text>())
      all += label->text;
    return all;
  }
};

TEST_F(InterfaceTest, PauseFreesTheCursorSettingsAreStoredAndEscapeBacksOut) {
  // Written before Play, since the scene picks its look while it loads. A stored 7 has to end in
  // the cold profile.
  preferences.SetInt("EnviroStyle", 7);
  Play();
  const PostVolume& volume = game.Get<PostVolume>("Global volume");
  EXPECT_EQ(volume.profile, LoadAsset<PostProfile>("cold"));

  game.Tap(Key::Escape);
  EXPECT_EQ(Time::Scale(), 0);
  game.TapAt(Center("Settings button"));
  // Looked for straight after the press, before the 0.6 s run, while the sound is still among the
  // playing voices.
  EXPECT_TRUE(std::ranges::any_of(Service<Audio>().Voices(), [](const Voice& voice) {
    return voice.clip->Name() == "swap-slider";
  })) << "the panels slide with their sound";
  game.RunFor(0.6F);
  Tap("Noir");
  // A tap lands in the middle of a slider. Sensitivity runs from 0.1 to 2, so its middle is (0.1 +
  // 2) / 2 = 1.05; the volume comes to 0.5.
  Tap("Volume slider");
  Tap("Sensitivity slider");
  EXPECT_EQ(volume.profile, LoadAsset<PostProfile>("noir"));
  EXPECT_EQ(preferences.GetInt("EnviroStyle"), 2);
  EXPECT_FLOAT_EQ(Service<Audio>().masterVolume, 0.5F);
  EXPECT_FLOAT_EQ(preferences.GetFloat("OverallVolume"), 0.5F);
  EXPECT_FLOAT_EQ(GameCanvas::Instance->CameraLookTouchPad->Sensitivity, 1.05F);
  EXPECT_FLOAT_EQ(preferences.GetFloat("CameraSensitivity"), 1.05F);

  // Escape goes back one level at a time: the first press leaves the settings with the game still
  // paused, and the second resumes it. The run between them works at a time scale of 0, so the
  // panels have to slide in real time.
  game.Tap(Key::Escape);
  game.RunFor(0.6F);
  EXPECT_EQ(Time::Scale(), 0);
  game.Tap(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(game.input.CursorLocked());
  EXPECT_TRUE(game.Get<FirstPersonController>("Player").canMove);

  // A pause in a scripted scene leaves its hidden HUD hidden.
  UIManager& ui = *UIManager::Instance;
  // Resuming has to restore what was there before the pause rather than switch the HUD and the
  // walking on regardless.
  ui.HidePlayUI();
  ui.PauseBtnCE();
  ui.ResumeBtnCE();
  EXPECT_FALSE(ui.IsPlayUIGroupActive());
  EXPECT_FALSE(game.Get<FirstPersonController>("Player").canMove);
}

TEST_F(InterfaceTest, TheHealButtonSparesTheKitAtFullHealthAndTheMedicineAlwaysCalms) {
  Play();
  const InventoryManager& bag = *InventoryManager::Instance;
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  hero.Health = HeroPlayerScript::kFullHealth;
  // Counted once, so what follows is relative to it: unchanged at full health, one fewer after the
  // kit and two fewer after the medicine. The bag at the checkpoint therefore has to hold both.
  const std::size_t items = bag.ItemsInInventory.size();
  game.Tap(Key::Q);
  EXPECT_EQ(bag.ItemsInInventory.size(), items);
  hero.GetDamage(40);
  game.Tap(Key::Q);
  EXPECT_EQ(bag.ItemsInInventory.size(), items - 1);
  EXPECT_GT(hero.Health, 60);

  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kRaised);
  game.Tap(Key::R);
  EXPECT_EQ(bag.ItemsInInventory.size(), items - 2);
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kNormal);
}

// Relies on the preferences being empty at the start of a test, so nothing may be stored before
// Play here.
TEST_F(InterfaceTest, WithNothingStoredThePlaySettingsTakeTheirDefaults) {
  Play();
  EXPECT_EQ(Service<Audio>().masterVolume, 1);
  for (const MixerGroup group :
       {MixerGroup::Music, MixerGroup::VFX, MixerGroup::SFX, MixerGroup::VoiceOver}) {
    EXPECT_EQ(Service<Audio>().MixerVolume(group), 0) << static_cast<int>(group);
  }
  const Slider& sensitivity = *UIManager::Instance->PauseUI.SensitivitySlider;
  EXPECT_FLOAT_EQ(sensitivity.minValue, 0.1F);
  EXPECT_FLOAT_EQ(sensitivity.maxValue, 2);
  EXPECT_FLOAT_EQ(GameCanvas::Instance->CameraLookTouchPad->Sensitivity, 1);
  // The fallback of -1 tells a default that was really written to the store from one merely
  // assumed: with no entry this would read -1 instead of 1.
  EXPECT_EQ(preferences.GetInt("EnviroStyle", -1), 1);
}

TEST_F(InterfaceTest, TheKeyboardSchemeGetsNoTouchLessons) {
  // The same loading and the same wait as in the touch tests, so the scheme is what makes the
  // difference. Going through Resume would prove nothing, as it switches the tutorial off for both
  // schemes.
  preferences.SetString(SavedProgress::kCheckpointKey, "CheckPoint_1");
  game.Load("PlayScene");
  game.RunFor(10.5F);
  for (const Ref<Text>& label : game.Find("Tutorial").GetAllInChildren<Text>()) {
    EXPECT_EQ(label->text, "") << label->Label();
  }
  for (const Ref<InstructionStep>& step : game.world.Root().GetAllInChildren<InstructionStep>()) {
    EXPECT_FALSE(step->Object().Active())
        << "a step that started stays: " << step->Object().Label();
  }
}

TEST_F(InterfaceTest, ThingsWrittenInOneLanguageShowForItsCharacterOnly) {
  Play();
  const auto handlers = game.world.Root().GetAllInChildren<localisationHandler>();
  ASSERT_FALSE(handlers.empty());
  // Both characters are tried in one scene, so the second refresh also has to undo what the first
  // one showed and hid.
  for (const int character : {1, 0}) {
    AudioManager2D::instance->SelectedCharacterIndex = character;
    for (const Ref<localisationHandler>& handler : handlers) handler->RefreshLocalisationObjects();
    EXPECT_EQ(game.Find("Bilingual note").ActiveSelf(), character == 0);
    EXPECT_EQ(game.Find("English note").ActiveSelf(), character == 1);
  }
}

TEST_F(InterfaceTest, EveryHudButtonHasAKey) {
  Play();
  for (const Ref<SceneObject>& hint : UIManager::Instance->GameFinishUI.PcButtonsList) {
    EXPECT_TRUE(hint->ActiveSelf()) << hint->Label();
  }
  const auto& keys = AdvancedGameManager::Instance->ButtonAcessKeyList;
  for (const Ref<Button>& button : game.Find("Play UI").GetAllInChildren<Button>()) {
    const SceneObject& object = button->Object();
    // Two exceptions need no key: whatever lies below the touch-only group, and the tasks button.
    // A new HUD button elsewhere fails here until it is given an entry in the key list.
    if (object.IsWithin(game.Find("Touch only")) || object.name == "Tasks button") continue;
    EXPECT_GT(std::ranges::count(keys, button, &ButtonAccessKey::TargetButton), 0) << object.name;
  }
}

TEST_F(InterfaceTest, LinesReplaceEachOtherAndACountdownAlwaysEnds) {
  Play();
  UIManager& ui = *UIManager::Instance;
  // With the game clock stopped, the countdown, the spoken line and the note can only finish if
  // they run in real time.
  Time::SetScale(0);
  bool counted = false;
  // At 0.05 s a frame this takes 14.6 frames, so the count steps past nought without landing on it
  // and must still end. A second process is refused while the first one runs.
  EXPECT_TRUE(ui.StartDoingProcess(0.73F, [&] { counted = true; }));
  EXPECT_FALSE(ui.StartDoingProcess(1, {}));
  ui.showPlayerDialog("first", 2);
  ui.showQuickMsg("pick up torch");
  game.RunFor(1);
  // The first line would end at 2 s, but this one, begun at 1 s for 2 s, must not be cut short by
  // it. At 2.9 s it is still at full strength, and at 3.6 s it has faded.
  ui.showPlayerDialog("second", 2);
  ui.showQuickMsg("pick up medikit");
  game.RunFor(1.9F);
  EXPECT_EQ(Words("Dialog line"), "second");
  EXPECT_EQ(ui.PlayerDialog->alpha, 1);
  game.RunFor(0.7F);
  EXPECT_EQ(ui.PlayerDialog->alpha, 0);
  EXPECT_TRUE(counted);

  // The second note flips in again, in ten frames here, stays 2 s and flips out.
  game.RunFor(0.2F);
  // The note came at 1 s, is fully in at 1.5 s and turns away from 3.5 s. The clock stands at 3.8
  // s here, so it still shows, and at 4.2 s for the last check, when it is gone.
  EXPECT_TRUE(Shown("Quick note"));
  EXPECT_EQ(Words("Quick note"), "pick up medikit");
  game.RunFor(0.4F);
  EXPECT_FALSE(Shown("Quick note"));
}

TEST_F(InterfaceTest, AGoalReturnsAfterACompletionAndIsNotRepeated) {
  Play();
  UIManager& ui = *UIManager::Instance;
  game.RunFor(15);
  ui.CurrentObjectiveHasFinished();
  // Set right after a completion, the new goal has to wait: it is not there after 2.4 s, and is
  // there after 4.4 s.
  ui.ObjectiveUI.SetGoalTxt("Run");
  game.RunFor(2.4F);
  EXPECT_FALSE(Shown("Goal frame"));
  game.RunFor(2);
  EXPECT_EQ(Words("Goal frame"), "Goal: Run ");
  // Giving the goal that already stands must neither hide the frame and fade it in again nor bring
  // back the banner.
  ui.ObjectiveUI.SetGoalTxt("Run");
  EXPECT_TRUE(Shown("Goal frame"));
  EXPECT_EQ(ui.ObjectiveUI.GoalFrameCG->alpha, 1);
  EXPECT_FALSE(Shown("Objective banner"));

  // The goal's wait is in game time, so a pause holds it back.
  Time::SetScale(0);
  ui.ObjectiveUI.SetGoalTxt("Hide");
  game.RunFor(3);
  EXPECT_FALSE(Shown("Goal frame"));
  Time::SetScale(1);
  game.RunFor(2.6F);
  EXPECT_TRUE(Shown("Goal frame"));

  ObjectiveTextList& heading = ui.SetNewObjective("Escape", false);
  // The second call returns the brother task, so the reference is to "Turn it". It turns false
  // once that entry has been destroyed, which is how the last check sees that finishing the
  // objective cleared its tasks.
  const Ref<ObjectiveTextList> task =
      &heading.AddSubTask("Find the key", true).AddBrotherTask("Turn it", true);
  game.Step();
  task->DoneToggle->SetOn(true);
  EXPECT_TRUE(Shown("Tasks button/Dot"));
  ui.CurrentObjectiveHasFinished();
  game.Step();
  EXPECT_FALSE(task);
}

TEST_F(InterfaceTest, MarkersStandOnTheirRoomsOnTheirOwnFloors) {
  Play();
  MapManager& map = *MapManager::Instance;
  MapLocatedPoint point;
  point.OriginObject = &game.Find("Bath room centre");
  map.AddNewPoint(point);
  // Adding the same point again must not make a second marker, or the centre would hold four
  // children here instead of three.
  map.AddNewPoint(point);
  EXPECT_EQ(map.MapCenterPoint->Children().size(), 3U);

  game.Tap(Key::M);
  EXPECT_TRUE(Shown("Ground plan"));
  EXPECT_FALSE(Shown("Marker"));
  game.Tap(Key::W);
  // The ground plan lies directly below the upper one, so the first press already arrives there.
  // The second must stay on the top floor and not wrap round.
  game.Tap(Key::W);
  EXPECT_TRUE(Shown("Upper plan"));
  EXPECT_TRUE(Shown("Marker"));
  EXPECT_FALSE(Shown("Player marker"));

  // Down through the floors; the basement's plan marks no room of its own.
  const struct {
    const char* mark;
    const char* plan;
    const char* room;
  } places[] = {{"Bath room centre", "Upper plan", "bath room"},
                {"Motor room centre", "Upper plan", "elevator motor room"},
                {"Ilvane room centre", "Ground plan", "ilvane room"},
                {"Operation room centre", "Ground plan", "operation room"},
                {"Lift lobby centre", "Ground plan", "way to basement"},
                {"Morgue centre", "Basement plan", "Basement plan"}};
  for (const auto& [mark, plan, room] : places) {
    // One step down is enough because the places are listed from the top floor to the bottom one.
    // An entry out of that order would not find its plan.
    if (!Shown(plan)) game.Tap(Key::S);
    point.OriginObject = &game.Find(mark);
    // One point is reused for all the places, so its floor has to be worked out anew before its
    // location is refreshed; the marker shows only while its floor is the one selected.
    point.FindFloor();
    point.RefreshLocation();
    EXPECT_TRUE(Shown(plan) && Shown("Marker")) << mark;
    EXPECT_TRUE(Surface::Of(game.Find(room)).Contains(Center("Marker"))) << mark;
    const int last = static_cast<int>(map.MapFloorList.size()) - 1;
    EXPECT_EQ(map.LeftBtn->interactable, map.CurrentSelectedMap != 0) << mark;
    EXPECT_EQ(map.RigthBtn->interactable, map.CurrentSelectedMap != last) << mark;
  }

  // The Doctor's marker shows where he is in half the seconds.
  MapLocatedPoint& doctor = map.DoctorPoint;
  doctor.FindFloor();
  // His floor is selected first, so that a hidden marker can only come from the blinking and not
  // from looking at another plan.
  map.CurrentSelectedMap = doctor.MapFloorNumber;
  int seen = 0;
  // Half of 200 ticks is 100, and anything from 80 to 120 passes, since the shown ticks need not
  // alternate evenly.
  for (int tick = 0; tick < 200; ++tick) {
    doctor.RefreshContinue(0);
    seen += doctor.PointTransform->Object().ActiveSelf() ? 1 : 0;
  }
  EXPECT_NEAR(seen, 100, 20);

  // Its item is used up, and the map is reopened before it has faded.
  point.OriginObject = nullptr;
  map.MapOpenBtnCE();
  EXPECT_FALSE(map.isMapOpen) << "the map button closes it too";
  // The close has just begun, so its fade is still under way. A second later the panel must be up,
  // which fails if the old fade is left to finish and hide it.
  game.Tap(Key::M);
  game.RunFor(1);
  EXPECT_TRUE(Shown("Map panel"));
  map.ChangeRoomLockState("Bath Room", false);
  // Exactly one error has to have been reported, for a name that matches no room on the map.
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Room not found")));

  // A floor given keeps, wherever the object is; a turning marker faces a quarter turn from it.
  MapLocatedPoint turning;
  SceneObject& bathRoom = game.Find("Bath room centre");
  bathRoom.SetRotation(Euler(0, 0, 0));
  turning.OriginObject = &bathRoom;
  // Chosen before the point is added, because adding one without a floor works it out from the
  // object. The point is filled in by AddNewPoint, which is why its marker can be read below.
  turning.MapFloorNumber = 1;
  turning.SyncRotation = true;
  map.AddNewPoint(turning);
  EXPECT_EQ(turning.MapFloorNumber, 1);
  map.RefreshAllPointLocationAndVisibility();
  // The object faces 0 degrees, and a quarter turn back from that reads as 270.
  EXPECT_NEAR(EulerAngles(turning.PointTransform->Object().Rotation()).z, 270, 0.5F);
  map.RemovePoint(turning);

  // Over a HUD that a scripted scene has hidden, closing the map leaves it hidden.
  map.MapCloseBtnCE();
  GameCanvas::Instance->Hide_GameUI();
  map.MapOpenBtnCE();
  ASSERT_TRUE(map.isMapOpen);
  map.MapCloseBtnCE();
  // False is the answer here for a HUD that is still hidden.
  EXPECT_FALSE(GameCanvas::Instance->Is_GameUI_Hide_Self());
  game.RunFor(0.6F);
  EXPECT_FALSE(Shown("Map panel")) << "gone in half a second";
}

TEST_F(InterfaceTest, AHintCountsFromItsLastArmingAndCleansUp) {
  Play();
  game.RunFor(15);
  HintManager& hints = *HintManager::Instance;
  int actions = 0;
  int cleanUps = 0;
  // Counts the clean-ups for the whole test. The single one expected later therefore also shows
  // that neither arming again nor using a hint runs it.
  hints.OnReDisableInvoke.Add(&hints, [&] { ++cleanUps; });
  hints.ReInitializecHint({}, "old", 10);
  // Replaces the first arming, time and action alike. The button is still away at 9.9 s and there
  // at 15.4 s, so the count starts again from 15 and does not go on from the 10.
  hints.ReInitializecHint([&] { ++actions; }, "look up", 15);
  EXPECT_TRUE(hints.HintButtonIcon->Enabled());
  game.RunFor(9.9F);
  EXPECT_FALSE(Shown("Hint button"));
  game.RunFor(5.5F);
  game.Tap(Key::H);
  // The pop-up is already open by now, so a second press of the key must not run the action again.
  game.Tap(Key::H);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(Shown("Hint text"));
  EXPECT_EQ(Words("Hint text"), "Hint: look up");
  EXPECT_FALSE(hints.HintButtonIcon->Enabled());
  game.RunFor(0.6F);
  game.Tap(Key::Enter);  // The pop-up's OK runs the action once more.
  EXPECT_EQ(actions, 2);
  EXPECT_FALSE(Shown("Hint button"));

  hints.ReInitializecHint({}, "never", 5);
  hints.ReDisableHint();
  EXPECT_EQ(cleanUps, 1);
  game.RunFor(6);
  EXPECT_FALSE(Shown("Hint button") || Shown("Hint pop-up"));

  // The count must come to exactly nought.
  hints.ReInitializecHint({}, "off the beat", 7);
  game.RunFor(30);
  EXPECT_FALSE(Shown("Hint button"));
}

TEST_F(InterfaceTest, TheHintSlipKeepsClearOfWhatElseShowsAtTheTop) {
  Play();
  game.RunFor(15);
  UIManager::Instance->ObjectiveUI.SetGoalTxt("Find the elevator motor room");
  game.Find("Ammunition").SetActive(true);
  HintManager::Instance->ReInitializecHint({}, "look up in the store", 5);
  game.RunFor(5.5F);
  game.Tap(Key::H);
  // Shown last because a note stays for only about 2 s, while the hint and the goal stay up. The
  // half second lets it finish turning in.
  UIManager::Instance->showQuickMsg("pick up Pari's report pad");
  game.RunFor(0.5F);
  ASSERT_TRUE(Shown("Hint pop-up") && Shown("Quick note") && Shown("Goal frame"));

  // From a nearly square 4:3 window to a long 20:9 one. The canvases are laid out again at each
  // size, so things that keep apart in one can meet in another.
  for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2400, 1080)}) {
    game.input.FeedScreenSize(screen);
    game.Step();
    const Bounds slip = OnScreen("Hint pop-up");
    for (const char* path : {"Quick note", "Goal frame", "Hint button", "Map button", "Bag button",
                             "Pause button", "Ammunition"}) {
      EXPECT_FALSE(slip.Overlaps(OnScreen(path))) << path << " at a width of " << screen.x;
    }
  }
}

TEST_F(InterfaceTest, EachThingInTheBagReadsClearOfItsNeighboursAndOfTheWords) {
  Play();
  InventoryManager& bag = *InventoryManager::Instance;
  for (const char* name : {"Medical kit", "Report pad", "Medicine", "Video tape", "Lever handle",
                           "Office medical kit", "Pharmacy medicine", "Men's ward medicine"}) {
    auto& item = game.Get<UniversalItemScript>(name);
    // What the checkpoint already put in the bag is skipped, so nothing is collected twice. The
    // names must fill the bag exactly, which the assertion after the loop makes sure of.
    if (std::ranges::count(bag.ItemsInInventory, Ref(&item)) > 0) continue;
    item.IsNeeded = true;
    item.CollectItem();
  }
  ASSERT_EQ(bag.ItemsInInventory.size(), InventoryManager::kCapacity);
  // A pick-up note or a warning would print over the things; the spoken line reads over the bag.
  EXPECT_LT(Layer("Quick note"), Layer("Bag panel"));
  EXPECT_LT(Layer("Warning"), Layer("Bag panel"));
  EXPECT_GT(Layer("Dialog line"), Layer("Bag panel"));
  game.Tap(Key::I);
  // Two rows are the tallest the subtitle gets in these tests. Its 60 s have to outlast the whole
  // round, with half a second and four frames spent on each turn besides the key press.
  UIManager::Instance->showPlayerDialog("A line long enough to need two rows of the subtitle", 60);

  const Camera& eye = game.Get<Camera>("Ring camera");
  const auto seen = [&](const Ref<UniversalItemScript>& item) {
    return InView(eye, item->Object());
  };
  // As many turns as there are places, so each thing is seen at each place of the ring. The half
  // second lets a turn settle before anything is measured.
  for (int turn = 0; turn < InventoryManager::kCapacity; ++turn) {
    game.RunFor(0.5F);
    for (int k = 0; k < InventoryManager::kCapacity; ++k) {
      const auto& item = bag.ItemsInInventory[k];
      // The last thing's neighbour is the first one, because the ring closes. Both boxes are in
      // the ring camera's own picture, so this check does not need repeating for each window size.
      const auto& next = bag.ItemsInInventory[(k + 1) % InventoryManager::kCapacity];
      EXPECT_FALSE(seen(item).Overlaps(seen(next)))
          << item->Name << " and " << next->Name << " with " << turn << " turns";
    }
    for (const Vec2& screen :
         {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
      game.input.FeedScreenSize(screen);
      game.Step();
      const Bounds ring = OnScreen("Ring of items");
      // Carries a box from the ring camera's picture, which runs from 0 to 1, into the pixels
      // where that picture is drawn. If it spans 400 to 900 across, an x of 0.25 becomes 400 +
      // 0.25 * 500 = 525.
      const auto onScreen = [&](const Bounds& inView) {
        return Rectangle(glm::mix(Vec2(ring.min), Vec2(ring.max), Vec2(inView.min)),
                         glm::mix(Vec2(ring.min), Vec2(ring.max), Vec2(inView.max)));
      };
      const std::pair<const char*, Bounds> words[] = {
          {"title", Ink("Bag panel/Title")}, {"name", Ink("Item name")},
          {"left", OnScreen("Left")},        {"right", OnScreen("Right")},
          {"use", OnScreen("Use button")},   {"drop", OnScreen("Drop button")}};
      for (const auto& [what, place] : words) {
        EXPECT_FALSE(place.Overlaps(Ink("Dialog line/Words")))
            << "the subtitle on the " << what << " at a width of " << screen.x;
        for (const auto& item : bag.ItemsInInventory) {
          EXPECT_FALSE(place.Overlaps(onScreen(seen(item))))
              << item->Name << " on the " << what << " with " << turn << " turns at a width of "
              << screen.x;
        }
      }
    }
    game.Tap(Key::D);
  }
}

TEST_F(InterfaceTest, TheReportPadsPageEndsAboveTheSpokenLine) {
  Play();
  game.Tap(Key::I);
  const InventoryManager& bag = *InventoryManager::Instance;
  // The pad's place in the bag is not assumed: the ring is turned until it is the current item.
  // The assertion ends the search after one full round, which would otherwise never stop without a
  // pad.
  for (int turn = 0;
       bag.ItemsInInventory.at(bag.CurrentItemIndex)->ItemData().itemType != ItemType::ReportPad;
       ++turn) {
    ASSERT_LT(turn, InventoryManager::kCapacity) << "no report pad in the bag";
    game.Tap(Key::D);
  }
  game.Tap(Key::E);
  UIManager::Instance->showPlayerDialog("A line long enough to need two rows of the subtitle", 60);
  game.Step();
  ASSERT_TRUE(Shown("Picture viewer"));
  for (const Vec2& screen :
       {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
    game.input.FeedScreenSize(screen);
    game.Step();
    EXPECT_FALSE(OnScreen("Picture viewer/Picture").Overlaps(Ink("Dialog line/Words")))
        << "at a width of " << screen.x;
  }
}

TEST_F(InterfaceTest, TheKeypadAndTheWirePanelReadClearOfTheLines) {
  Play();
  UIManager::Instance->showPlayerDialog("The power is back. The elevator should work now.", 60);
  for (const char* panel : {"Keypad panel", "Wire panel"}) {
    // A pick-up note or a warning would print over its words.
    EXPECT_LT(Layer("Quick note"), Layer(panel));
    EXPECT_LT(Layer("Warning"), Layer(panel));
    // Opened directly, without playing up to it. The group's alpha is set too, since an active
    // panel may still be fully transparent.
    game.Find(panel).SetActive(true);
    game.Get<CanvasGroup>(panel).alpha = 1;
    for (const Vec2& screen :
         {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
      game.input.FeedScreenSize(screen);
      game.Step();
      const Bounds spoken = Ink("Dialog line/Words");
      for (const Ref<Text>& label : game.Find(panel).GetAllInChildren<Text>()) {
        // Labels that are hidden or have no words print nothing, so their rectangles may lie
        // anywhere.
        if (!label->Object().Active() || label->text.empty()) continue;
        EXPECT_FALSE(Ink(*label).Overlaps(spoken))
            << label->text << " of the " << panel << " at a width of " << screen.x;
      }
    }
    game.Find(panel).SetActive(false);
  }
}

TEST_F(InterfaceTest, AThingHeldUpToReadLeavesTheGoalAndTheSpokenLineClear) {
  Play();
  UIManager::Instance->ObjectiveUI.SetGoalTxt("Find Items & Regain stamina");
  UIManager::Instance->showPlayerDialog("A line long enough to need two rows of the subtitle", 60);
  game.RunFor(3);
  ASSERT_TRUE(Shown("Goal frame"));
  const Camera& eye = *Camera::Main();
  for (const char* path : {"Ilvane note", "Press card", "Pari's drawing", "Chest X-ray"}) {
    auto& paper = game.Get<JustSeeThis>(path);
    paper.SetCanAccess(true);
    paper.OnClick();
    // The paper needs about a second to come up to the eye. Measuring earlier would catch it on
    // its way, and the flags asserted next confirm that it has arrived.
    game.RunFor(1.2F);
    ASSERT_TRUE(paper.isWatching && paper.canAcess) << path;
    for (const Vec2& screen :
         {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
      game.input.FeedScreenSize(screen);
      game.Step();
      const Bounds inView = InView(eye, paper.Object());
      // The main camera's picture fills the window, so multiplying by its size gives the same
      // pixels as Ink uses: 0.25 across a width of 1280 is 320.
      const Bounds held = Rectangle(Vec2(inView.min) * screen, Vec2(inView.max) * screen);
      for (const char* words : {"Goal frame/Words", "Dialog line/Words"}) {
        EXPECT_FALSE(held.Overlaps(Ink(words))) << path << " on " << words << " at " << screen.x;
      }
      if (Shown("Offer")) {
        EXPECT_FALSE(held.Overlaps(OnScreen("Offer/Words")))
            << path << " on the prompt at " << screen.x;
      }
    }
    // The same click puts the paper back, and the wait lets it get there before the next one is
    // taken up.
    paper.OnClick();
    game.RunFor(1.2F);
  }
}

TEST_F(InterfaceTest, NoLockOnTheMapCoversARoomsName) {
  Play();
  game.Find("Map panel").SetActive(true);
  game.Get<CanvasGroup>("Map panel").alpha = 1;
  // Each floor goes with the number in its picture's file name: 0 for the upper plan and 1 for the
  // ground plan.
  for (const auto& [plan, names] : {std::pair("Upper plan", 0), {"Ground plan", 1}}) {
    const Bitmap picture =
        Bitmap::Load(ContentPath(fmt::format("textures/maps/hospital-{}-names.png", names)));
    SceneObject& floor = game.Find(plan);
    floor.SetActive(true);
    // Looked up from the floor and not by a global path, because both floors have a child of this
    // name. The picture with the names is stretched over this rectangle.
    const Bounds area = OnScreen(FindNearest(floor, "Room names"));
    for (const Ref<MapRoom>& room : floor.GetAllInChildren<MapRoom>()) {
      const Bounds lock = OnScreen(FindNearest(room->Object(), "Icon"));
      int inked = 0;
      for (float y = lock.min.y; y < lock.max.y; ++y) {
        for (float x = lock.min.x; x < lock.max.x; ++x) {
          // Finds the picture's pixel under a screen pixel. With the area starting at (100, 50)
          // and 800 by 600 in size, (300, 200) gives (0.25, 0.25); in a picture of 1600 by 1200
          // that is column 400 and row 900. Rows count from the top while the screen's y grows
          // upwards, hence 1 - y. The lock has to lie inside the area for both to stay within the
          // picture.
          const Vec2 uv = (Vec2(x, y) - Vec2(area.min)) / Vec2(area.Size());
          const int column = static_cast<int>(uv.x * static_cast<float>(picture.width));
          const int row = static_cast<int>((1 - uv.y) * static_cast<float>(picture.height));
          // Only pixels with an alpha above 64 count as ink, so the faint fringe of a letter may
          // touch a lock.
          inked += picture.pixels[static_cast<std::size_t>(row) * picture.width + column].a > 64;
        }
      }
      EXPECT_EQ(inked, 0) << "the lock of the " << room->Object().name;
    }
    floor.SetActive(false);
  }
}

TEST_F(InterfaceTest, ThePromptPrefersAnAvailableDeviceToAnItem) {
  Play();
  auto& door = game.Get<InteractableItemBase>("Store door");
  auto& item = game.Get<PickableItemBase>("Lever handle");
  // The event carries just the thing; its flag decides whether that is an offer or a withdrawal.
  // It therefore has to be set before the event is raised.
  item.isAvailable = door.isAvailable = true;
  QuorvaleGameEvents::OnPickableItemAvailableToPick.Raise(&item);
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Raise(&door);
  EXPECT_EQ(Words("Offer/Action"), door.ItemData().interactableMessage);
  door.isAvailable = false;
  // Taking the door back must bring the lever's words again without the lever being announced a
  // second time, so the prompt has to remember both.
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Raise(&door);
  EXPECT_EQ(Words("Offer/Action"), item.ItemData().interactableMessage);
  item.isAvailable = false;
  QuorvaleGameEvents::OnPickableItemAvailableToPick.Raise(&item);
  EXPECT_FALSE(Shown("Offer"));
}

TEST_F(InterfaceTest, AWarningReadsClearOfAnOfferAndOfTheSpokenLine) {
  Play();
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Raise(
      &game.Get<InteractableItemBase>("Store locker"));
  GameCanvas::Instance->ShowWarningPanel("Press F for Flashlight!");
  UIManager::Instance->showPlayerDialog("A line long enough to need two rows of the subtitle", 60);
  game.Step();
  // With one of them missing, the comparisons below would say nothing. There is no longer run in
  // this test, so the warning is measured within five frames, a quarter of a second, of being
  // shown.
  ASSERT_TRUE(Shown("Offer") && Shown("Warning"));
  for (const Vec2& screen :
       {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
    game.input.FeedScreenSize(screen);
    game.Step();
    const Bounds warning = Ink("Warning/Words");
    EXPECT_FALSE(warning.Overlaps(OnScreen("Offer"))) << "at a width of " << screen.x;
    EXPECT_FALSE(warning.Overlaps(Ink("Dialog line/Words"))) << "at a width of " << screen.x;
  }
}

TEST_F(InterfaceTest, AnOfferDoesNotOutlastTheHud) {
  Play();
  QuorvaleGameEvents::OnInteractableItemAvailableToPick.Raise(
      &game.Get<InteractableItemBase>("Store locker"));
  ASSERT_TRUE(Shown("Prompt button"));
  // Hiding the HUD has to drop the offer for good. Were it kept, the key pressed after the HUD's
  // return would put the player into the locker.
  UIManager::Instance->HidePlayUI();
  UIManager::Instance->ShowPlayUI();
  game.Tap(Key::E);
  EXPECT_FALSE(HeroPlayerScript::Instance->isHiding);
}

TEST_F(InterfaceTest, AnItemHasNoMarkerWhileItIsInTheBag) {
  Play();
  auto& lever = game.Get<UniversalItemScript>("Lever handle");
  MapLocatedPoint point;
  point.OriginObject = &lever.Object();
  MapManager::Instance->AddNewPoint(point);
  // The lever's floor is selected, so the marker's later disappearance can only come from the item
  // having gone into the bag.
  MapManager::Instance->CurrentSelectedMap = point.MapFloorNumber;
  point.RefreshLocation();
  EXPECT_TRUE(point.PointTransform->Object().ActiveSelf());
  lever.StoreThisItemInInventory();
  point.RefreshLocation();
  EXPECT_FALSE(point.PointTransform->Object().ActiveSelf());
}

TEST_F(InterfaceTest, ACatchClosesTheBagAndEachFailureRespawnsOnce) {
  Play();
  UIManager& ui = *UIManager::Instance;
  int respawns = 0;
  // Raised once for each wake-up, and the black layer must already be gone by then, so listeners
  // start in a visible scene.
  ui.OnRespawnEvent.Add(&ui, [&] {
    ++respawns;
    EXPECT_FALSE(LodingScreen::Instance->BlankScreen->Object().Active()) << "not yet waking";
  });
  game.Tap(Key::I);
  const CanvasGroup& backdrop = *ui.GameFinishUI.BackGround;
  for (const char* chances : {"2 chance to escape", "1 chance to escape"}) {
    PlaySceneManager::Instance->CatchByDoctor();
    game.RunFor(0.5F);
    EXPECT_EQ(Words("Chances"), chances);
    EXPECT_EQ(Words("Failure title"), "Fail");
    EXPECT_TRUE(Shown("Has chance") && !Shown("Has no chance"));
    // Both fades ease in and out by t * t * (3 - 2 * t). At t = 0.5 that is 0.5, and halfway from
    // 0.2 to 1 is 0.6 for the backdrop; at t = 0.75 it is 0.84375 for the panel.
    game.RunFor(1);  // Halfway through the backdrop's 3 s, three quarters through the panel's 2 s.
    EXPECT_NEAR(backdrop.alpha, 0.6F, 0.05F);
    EXPECT_NEAR(ui.GameFinishUI.GameOverGroup->alpha, 0.84375F, 0.05F);
    game.RunFor(1.6F);
    EXPECT_EQ(backdrop.alpha, 1);
    game.TapAt(Center("Respawn button"));
    // The button is pressed twice on purpose: a second press during the wake-up must not raise the
    // event again, so two failures end in a count of 2.
    game.TapAt(Center("Respawn button"));
    game.RunFor(9);
    EXPECT_FALSE(Shown("Failure panel") || Shown("Bag panel"));
  }
  EXPECT_EQ(respawns, 2);

  // The last life: the panel after the film offers no chance, over a backdrop that stays thin.
  PlaySceneManager::Instance->CatchByDoctor();
  // This catch is followed by a film before the panel comes, so the test waits for the panel
  // itself, for up to 60 s, and not for a fixed time.
  ASSERT_TRUE(game.RunUntil([&] { return Shown("Failure panel"); }, 60));
  game.RunFor(3.5F);
  EXPECT_EQ(Words("Failure title"), "");
  EXPECT_FALSE(Shown("Chances") || Shown("Has chance"));
  EXPECT_TRUE(Shown("Has no chance"));
  EXPECT_FLOAT_EQ(backdrop.alpha, 0.2F);

  // Retrying tells the ticks to drop their listeners before the scene comes again.
  int retries = 0;
  QuorvaleGameEvents::OnGameRetryed.Add(&ui, [&] {
    ++retries;
    EXPECT_EQ(game.world.SceneName(), kPlayScene);
  });
  // Turns false when the old scene's manager is destroyed, which shows that the scene really was
  // loaded afresh. The bare reference must not be used after that.
  const Ref<UIManager> first = &ui;
  game.TapAt(Center("Retry button"));
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(game.RunUntil([&] { return !first; }, 20));
}

// Once quitting has begun, a press on the scene being left starts nothing that would outlive it,
// such as a wake-up whose black layer would then stand over the home page for good.
TEST_F(InterfaceTest, QuittingLocksTheSceneItLeavesAndTheHomePageIsUsable) {
  preferences.SetInt("TermsAreAccepted", 1);
  // The number of frames between letting go of the quit button and the next press. With 0 the
  // press follows before another frame has run, the tightest case for the lock.
  for (const int framesBetween : {0, 1, 2}) {
    Play();
    UIManager& ui = *UIManager::Instance;
    int respawns = 0;
    ui.OnRespawnEvent.Add(&ui, [&] { ++respawns; });
    // Waking up and retrying share one counter, so either of them starting after the quit fails
    // the test.
    QuorvaleGameEvents::OnGameRetryed.Add(&ui, [&] { ++respawns; });
    PlaySceneManager::Instance->CatchByDoctor();
    game.RunFor(2.5F);
    // Pressed and released by hand, because TapAt would leave no control over the frames that pass
    // between the release and the key that follows.
    game.Point(PointerPhase::Down, Center("Give up button"));
    game.Step();
    game.Point(PointerPhase::Up, Center("Give up button"));
    game.Step(framesBetween);
    game.Tap(Key::Enter);  // The wake-up button's key.
    game.TapAt(Center("Respawn button"));
    EXPECT_EQ(respawns, 0) << framesBetween;

    ASSERT_TRUE(game.RunUntil([&] { return game.world.SceneName() == kHomeScene; }, 20));
    // Asks whether a pointer would get through to the button, so a layer left standing over the
    // page fails here even though the button is active.
    const auto usable = [&] { return Service<Ui>().Reaches(game.Find("Play button")); };
    EXPECT_TRUE(game.RunUntil(usable, 15)) << framesBetween;
    EXPECT_FALSE(LodingScreen::Instance->BlankScreen->Object().Active()) << framesBetween;
  }
}

TEST_F(InterfaceTest, ADeathByWoundsCanBeClickedAwayAndTimeRunsAgain) {
  Play();
  const Ref<UIManager> first = UIManager::Instance;
  HeroPlayerScript::Instance->GetDamage(HeroPlayerScript::kFullHealth);
  game.RunFor(1.2F);
  EXPECT_EQ(Time::Scale(), 0);
  // The clock is stopped at this point, so the button has to react in real time, and the new scene
  // has to set the scale back to 1.
  Tap("Restart button");
  EXPECT_TRUE(game.RunUntil([&] { return !first; }, 20));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InterfaceTest, TheEndScreenTypesItsParagraphBeforeItsButtonsCome) {
  Play();
  ToBeContinue& screen = *ToBeContinue::Instance;
  screen.ShowThisPanel();
  // The panel is due at 8 s: it is still away at 7.9 s, and at 9.2 s the typing has been going for
  // 1.2 s.
  game.RunFor(7.9F);
  EXPECT_FALSE(Shown("End panel"));
  game.RunFor(1.3F);  // Into the typing by 1.2 s, which is 20 letters.
  // Refers to the label's live text, so the sizes compared further down follow the typing without
  // being fetched again.
  const std::string& typed = screen.ParagraphText->text;
  const auto letters =
      std::ranges::count_if(typed, [](char byte) { return (byte & 0xC0) != 0x80; });
  EXPECT_NEAR(letters, 20, 2);
  const AudioSource& narrator = *AudioManager2D::instance->StoryTellPack.MainAudioSource;
  EXPECT_EQ(narrator.clip->Name(), "ravik-ending");

  // A pause halts the typing, but not the backdrop.
  Time::SetScale(0);
  const float shade = screen.BackGround->alpha;
  const std::size_t bytes = typed.size();
  game.RunFor(1);
  EXPECT_EQ(typed.size(), bytes);
  EXPECT_GT(screen.BackGround->alpha, shade);
  Time::SetScale(1);
  ASSERT_TRUE(game.RunUntil([&] { return Shown("Feedback button"); }, 30));
  EXPECT_EQ(screen.ParagraphText->text, screen.ParagraphTextToShow);
  // The home button comes five seconds after the feedback button: not yet at 4.9 s, and within
  // reach of a pointer at 5.2 s.
  game.RunFor(4.9F);
  EXPECT_FALSE(Shown("Home button"));
  game.RunFor(0.3F);
  EXPECT_TRUE(Service<Ui>().Reaches(game.Find("Home button")));

  // The second character's ending, in his voice.
  AudioManager2D::instance->SelectedCharacterIndex = 1;
  screen.ShowThisPanel();
  EXPECT_EQ(screen.ParagraphTextToShow, screen.VelkoToBeContinueText->text);
  game.RunFor(8.1F);
  EXPECT_EQ(narrator.clip->Name(), "velko-ending");
}

TEST_F(TouchInterfaceTest, TheTutorialTeachesOneControlAtATimeAndOnlyOnce) {
  // Ten seconds in, counted in real time, so a pause does not hold it back; the first lesson then
  // waits only for the HUD to come.
  preferences.SetString(SavedProgress::kCheckpointKey, "CheckPoint_1");
  game.Load("PlayScene");
  // One frame lets the scene start before the clock is stopped.
  game.Step();
  Time::SetScale(0);
  game.RunFor(10.5F);
  Time::SetScale(1);
  game.RunFor(2);
  EXPECT_THAT(Lessons(), HasSubstr("walk"));

  game.Load("PlayScene");
  // The lesson is due at 10 s, so there are no words at 9.5 s and the first ones are there at 10.5
  // s.
  game.RunFor(9.5F);
  EXPECT_EQ(Lessons(), "");
  game.RunFor(1);
  EXPECT_GT(Layer("Goal frame"), Layer("Tutorial")) << "a note's tail hangs across the goal";
  EXPECT_THAT(Lessons(), HasSubstr("walk"));
  // Each lesson ends when its control is used: pushing the stick brings on looking, and dragging
  // over the free part of the screen brings on running.
  game.Drag(Center("Joystick"), Center("Joystick") + Vec2(0, 20));
  EXPECT_THAT(Lessons(), HasSubstr("look"));
  game.Drag({800, 400}, {820, 400});
  EXPECT_THAT(Lessons(), HasSubstr("run"));

  // Leaving the scene does not count as having learnt.
  PlayUntilLessonsAreDue();
  EXPECT_FALSE(preferences.Has("NeedToShowInstructions"));
  game.Drag(Center("Joystick"), Center("Joystick") + Vec2(0, 20));
  game.Drag({800, 400}, {820, 400});
  // The third and last lesson. Only now is the "no" stored, which keeps the following load silent.
  Tap("Sprint button");
  EXPECT_EQ(preferences.GetString("NeedToShowInstructions"), "no");

  PlayUntilLessonsAreDue();
  EXPECT_EQ(Lessons(), "");
  preferences.SetString("NeedToShowInstructions", "maybe");
  PlayUntilLessonsAreDue();
  EXPECT_EQ(Lessons(), "") << "only a yes teaches";

  // A bubble's shape by the quarter its target lies in; on a centre line it counts as left or low.
  const InstructionsManager& teacher = *InstructionsManager::Instance;
  const Vec2 centre = teacher.ScreenCenterPoint();
  // Offsets are from the screen's centre. (9, 9) is right and high and gives 1; (9, 0) is right,
  // but its y of 0 counts as low and gives 0; (0, 9) counts as left and gives 2; the centre itself
  // is left and low and gives 3.
  for (const auto& [offset, shape] : {std::pair{Vec2(9, 9), 1},
                                      {Vec2(9, 0), 0},
                                      {Vec2(9, -9), 0},
                                      {Vec2(0, 9), 2},
                                      {Vec2(-9, 9), 2},
                                      {Vec2(0, 0), 3}}) {
    EXPECT_EQ(teacher.GetInstructionPointOutType(centre + offset), shape)
        << offset.x << ", " << offset.y;
  }
}

TEST_F(TouchInterfaceTest, NoButtonIsCoveredOrCutOffInAnyWindow) {
  Play();
  for (const Ref<SceneObject>& hint : UIManager::Instance->GameFinishUI.PcButtonsList) {
    EXPECT_FALSE(hint->ActiveSelf()) << "a key on a touch screen: " << hint->Label();
  }
  for (const char* panel : {"Play UI", "Bag panel", "Map panel", "Pause menu"}) {
    // Panels are not closed again inside the loop, so each one is tested with those before it
    // still open beneath it.
    game.Find(panel).SetActive(true);
    if (auto* group = game.Find(panel).Get<CanvasGroup>()) {
      group->alpha = 1;
      group->interactable = true;
    }
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2400, 1080)}) {
      game.input.FeedScreenSize(screen);
      game.Step();
      for (const Ref<Button>& button : game.Find(panel).GetAllInChildren<Button>()) {
        // A button that is switched off or locked takes no presses, so it may be covered.
        if (!button->Running() || !button->IsInteractable()) continue;
        const Surface surface = Surface::Of(button->Object());
        // Three points along the diagonal, just inside two opposite corners and in the middle. A
        // neighbour lying over a corner, or a window edge cutting one off, makes the control found
        // there a different one or none.
        for (const Vec2& spot : {Vec2(0.02F), Vec2(0.5F), Vec2(0.98F)}) {
          EXPECT_EQ(Service<Ui>().ControlAt(surface.ToScreen(surface.At(spot))), &button->Object())
              << button->Label() << " at a width of " << screen.x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Quorvale
