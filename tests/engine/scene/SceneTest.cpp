/*
 * Checks how a scene is loaded, stepped and torn down, how references and assets are resolved and
 * held, and how routines and events run. The tracing components append a line to one shared trace
 * from their callbacks, so a test can compare the order of calls with a list. A test builds
 * objects from YAML text or through CreateObject, advances frames with Step or RunFor, then takes
 * the trace or reads fields back. What loading or an earlier step wrote to the trace has to be
 * dropped before the part under test begins.
 */
#include <gmock/gmock.h>

#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;

// Moves the lines out and leaves the trace empty, so the next call returns just what was added in
// between.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

struct Tracer : Component {
  static void Describe(Description<Tracer>& type) {
    type.Field("other", &Tracer::other);
    type.Field("level", &Tracer::level);
    type.Operation("Note", &Tracer::Note);
    // The factor is the event's own argument when the binding in the file gives no fixed value.
    type.Operation("Scale", [](Tracer& self, float by) { self.level *= by; });
  }

  // Used in two ways: the callbacks below pass a fixed word, and events call it with their text,
  // bound by name in a file or by pointer through Event::Add.
  void Note(const std::string& what) const { trace.push_back(Object().name + " " + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Ref<Tracer> other;
  float level = 1;
};

struct Switchboard : Tracer {
  static void Describe(Description<Switchboard>& type) {
    // Describes the inherited members on the derived type as well. Without it a file could not
    // bind Switchboard.Note.
    Tracer::Describe(type);
    type.Field("points", &Switchboard::points).AtLeast(2);
    type.Field("OnFlip", &Switchboard::OnFlip);
    type.Field("mode", &Switchboard::mode);
  }

  std::vector<Vec3> points;
  Event<float> OnFlip;
  Clock mode = Clock::Game;
};

// Overrides only Update.
struct Ticker : Component {
  static void Describe(Description<Ticker>& /*type*/) {}
  void Update() override { trace.push_back(Object().name + " tick"); }
};

QUORVALE_COMPONENT(Tracer);
QUORVALE_COMPONENT(Switchboard);
QUORVALE_COMPONENT(Ticker);

class SceneTest : public testing::Test, public Harness {
 protected:
  // The trace is a global and outlives each fixture, so lines from the test before would otherwise
  // show up in this one.
  SceneTest() { trace.clear(); }
};

// B is disabled, so it wakes but is neither enabled, started nor updated. D is inactive and does
// not even wake. The starts wait for the first step, which puts "loaded" between the last enable
// and the first start.
TEST_F(SceneTest, ComponentsWakeInFileOrderAndStartAfterTheSceneIsLoaded) {
  Referent listener;
  world.OnSceneLoaded.Add(&listener, [] { trace.emplace_back("loaded"); });
  LoadYaml(R"(
- {name: A, Tracer: {}, children: [{name: B, Tracer: {enabled: false}}]}
- {name: C, Tracer: {}}
- {name: D, active: false, Tracer: {}})");
  Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("A awake", "A enable", "B awake", "C awake", "C enable", "loaded",
                          "A start", "C start", "A update", "C update", "A late", "C late"));

  const Ref<SceneObject> child = &Find("B");
  Find("A").Destroy();
  Find("C").SetActive(false);
  Find("D").SetActive(true);
  // Destruction is put off to the end of the step, so the reference to A's child still holds here
  // and is empty after Step.
  EXPECT_TRUE(child);
  Step();
  EXPECT_FALSE(child);
  // Activation takes effect at once, so C's and D's lines come before the frame's own. A, already
  // marked for destruction, gets no update. B was not enabled and so is destroyed without a
  // "disable".
  EXPECT_THAT(TakeTrace(), ElementsAre("C disable", "D awake", "D enable", "D start", "D update",
                                       "D late", "A disable", "A destroy", "B destroy"));
}

// What a component does not override stops being called, and the rest keep their order.
TEST_F(SceneTest, UpdatesKeepTheirOrderAsIdleComponentsDropOut) {
  LoadYaml(R"(
- {name: A, Tracer: {}}
- {name: B, Ticker: {}}
- {name: C, Tracer: {}}
- {name: D, Ticker: {}})");
  Step();
  // The first step also carries the wake, enable and start lines, which are not under test here.
  TakeTrace();
  for (int frame = 0; frame < 2; ++frame) {
    Step();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("A update", "B tick", "C update", "D tick", "A late", "C late"));
  }
  // B has to return to its place between A and C, not to the end of the list, after a frame spent
  // inactive.
  Find("B").SetActive(false);
  Step();
  Find("B").SetActive(true);
  TakeTrace();
  Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("A update", "B tick", "C update", "D tick", "A late", "C late"));
}

TEST_F(SceneTest, OnlyPersistentObjectsSurviveALoad) {
  LoadYaml("[{name: Gone, children: [{name: Kept, position: [1, 2, 3]}], position: [1, 0, 0]}]");
  Find("Kept").MakePersistent();
  LoadYaml("[{name: New}]");
  EXPECT_EQ(FindObject("Gone"), nullptr);
  // Kept stood at [1, 2, 3] under a parent at [1, 0, 0], so its place in the world is [2, 2, 3],
  // and it must keep that once the parent is gone.
  EXPECT_EQ(Find("Kept").Position(), Vec3(2, 2, 3));
}

struct Picture {
  static Picture Load(const std::string& /*name*/) { return {}; }
};
struct Tune {
  static Tune Load(const std::string& /*name*/) { return {}; }
};

TEST_F(SceneTest, OnlyUnheldAssetsOfTheNamedTypeAreForgotten) {
  const Asset<Picture> held = LoadAsset<Picture>("held");
  LoadAsset<Picture>("dropped");
  LoadAsset<Tune>("tune");
  // Counts "dropped" alone: "held" is kept by the handle above, and the Tune is left for its own
  // call below, which finds it still there.
  EXPECT_EQ(World::Current().ForgetUnusedAssets(typeid(Picture)), 1U);
  EXPECT_EQ(LoadAsset<Picture>("held"), held);
  EXPECT_EQ(World::Current().ForgetUnusedAssets(typeid(Tune)), 1U);
  EXPECT_EQ(World::Current().ForgetUnusedAssets(typeid(Picture)), 0U);
}

TEST_F(SceneTest, ReferencesTakeTheNearestMatchAndMarksPlaceObjects) {
  LoadYaml(R"(
- {name: Left, children: [{name: Lamp, Tracer: {}}, {name: Switch, Tracer: {other: Lamp}}]}
- {name: Right, children: [{name: Lamp, Tracer: {}}, {name: Switch, Tracer: {other: Left/Lamp}}]}
- {name: Bed, at: Bed, position: [0, 0, 1]}
- {name: Marks, children: [{name: Bed, tag: Mark, position: [4, 0, 0], rotation: [0, 90, 0]}]})");
  // Both sides have a Lamp. The bare name takes the sibling, while a path reaches across to the
  // other branch.
  EXPECT_EQ(Get<Tracer>("Left/Switch").other, &Get<Tracer>("Left/Lamp"));
  EXPECT_EQ(Get<Tracer>("Right/Switch").other, &Get<Tracer>("Left/Lamp"));
  // The mark is at [4, 0, 0] and turned 90 degrees to the right, so the Bed's offset of 1 forward
  // becomes 1 along x: 4 + 1 = 5.
  EXPECT_LT(Distance(Find("Bed").Position(), {5, 0, 0}), 1e-5F);
}

TEST_F(SceneTest, BoundEventsCallOperationsAndSurviveClear) {
  LoadYaml(R"(
- name: Board
  Switchboard:
    points: [0, 1]
    OnFlip:
      - {target: Lamp, call: Tracer.level, with: 5}
      - {target: Lamp, call: Tracer.Scale}
      - {call: Switchboard.Note, with: flipped}
      - {target: Lamp, call: SetActive, with: false}
- {name: Lamp, Tracer: {}})");
  // Drops the lines written while the scene loaded.
  trace.clear();
  // Clear leaves the bindings that came from the file. Raise(3) then runs them in file order:
  // level is set to 5, Scale multiplies it by the raised 3 to give 15, Note runs on Board itself
  // as it names no target, and Lamp is switched off.
  Get<Switchboard>("Board").OnFlip.Clear();
  Get<Switchboard>("Board").OnFlip.Raise(3);
  EXPECT_EQ(Get<Tracer>("Lamp").level, 15);
  EXPECT_THAT(trace, ElementsAre("Board flipped", "Lamp disable"));
}

TEST_F(SceneTest, AFaultyFileNamesItsLineAndLeavesThePresentScene) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tracker: {}", "Tracker"},
      {"Tracer: {levle: 1}", "levle"},
      {"Tracer: {level: high}", "high"},
      {"Tracer: {other: Nobody}", "Nobody"},
      {"Tracer: {other: Twin}", "could be"},
      {"Tracer: {other: Plain}", "has no Tracer"},
      {"Switchboard: {points: [1]}", "at least 2"},
      {"Switchboard: {}", "points"},
      {"Switchboard: {points: [1, 2], mode: Fast}", "Fast"},
      {"Switchboard: {points: [1, 2], OnFlip: [{call: Switchboard.Jump}]}", "Jump"},
      {"prefab: no/such", "no/such"},
      {"position: [1, 2]", "3 numbers"},
      {"position: [1, 2}", ""},
  };
  LoadYaml("[{name: Present}]");
  for (const auto& [line, complaint] : cases) {
    // The case is put on the fifth line, which is the line number each message must give. The two
    // Twins make that name ambiguous, and Plain is there to be found without a Tracer.
    const std::string scene =
        fmt::format("- name: Twin\n- name: Twin\n- name: Plain\n- name: Faulty\n  {}\n", line);
    EXPECT_THAT([&] { LoadYaml(scene); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                              HasSubstr("Test.yaml:5"), HasSubstr(complaint))))
        << line;
  }
  // Destroyed objects go at the end of a step, so a scene that a failed load had begun to clear
  // would show it only after one.
  Step();
  EXPECT_NE(FindObject("Present"), nullptr);
}

struct Actor : Component {
  Routine Count(Clock clock) {
    while (true) {
      ++count;
      // Stopping from inside does not cut the current pass short: the routine runs on to its
      // co_await and is not resumed from there.
      if (count == stopAt) handle.Stop();
      co_await Wait(0.5F, clock);
    }
  }
  Routine UseNobody() {
    co_await NextFrame();
    // The reference is left empty, so this line throws. It comes after a frame's wait, so the
    // error arises when the routine is resumed and not inside StartRoutine.
    nobody->SetActive(false);
  }
  Routine CallAndCount() {
    co_await UseNobody();
    ++count;
  }

  int count = 0;
  int stopAt = -1;
  RoutineHandle handle;
  Ref<SceneObject> nobody;
};

TEST_F(SceneTest, RoutinesKeepTheirOwnClock) {
  auto& inGame = CreateObject("Game").Add<Actor>();
  auto& inReal = CreateObject("Real").Add<Actor>();
  inGame.StartRoutine(inGame.Count(Clock::Game));
  inReal.StartRoutine(inReal.Count(Clock::Real));
  // A routine runs up to its first wait as soon as it is started, hence 1 before any step.
  EXPECT_EQ(inGame.count, 1);
  RunFor(0.3F);
  Time::SetScale(0);
  RunFor(10);
  Time::SetScale(1);
  // The game clock has 0.3 seconds, stands still for 10, and needs 0.2 more to reach the half
  // second. Twelve frames supply that, so the count must still be 1 after eleven.
  Step(11);
  EXPECT_EQ(inGame.count, 1);
  Step();
  EXPECT_EQ(inGame.count, 2);
  // The real clock ran through the pause: 0.3 + 10 + 0.2 = 10.5 seconds, which is 21 waits after
  // the first count.
  EXPECT_EQ(inReal.count, 22);
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrDeactivatedButNotWhenDisabled) {
  // Each number is the count after 2 seconds. An undisturbed routine gives 1 + 2 / 0.5 = 5, which
  // a disabled component still reaches. Deactivation ends the routine for good, so it stays at 1
  // even though the object is active again.
  const std::pair<std::function<void(Actor&)>, int> cases[] = {
      {[](Actor& actor) { actor.stopAt = 2; }, 2},
      {[](Actor& actor) { actor.SetEnabled(false); }, 5},
      {[](Actor& actor) {
         actor.Object().SetActive(false);
         actor.Object().SetActive(true);
       },
       1},
  };
  for (const auto& [interfere, expected] : cases) {
    auto& actor = CreateObject("Actor").Add<Actor>();
    actor.Restart(actor.handle, actor.Count(Clock::Game));
    interfere(actor);
    RunFor(2);
    EXPECT_EQ(actor.count, expected);

    // Copied out because the actor is gone after the run below. The handle must still answer then.
    const RoutineHandle handle = actor.handle;
    actor.Object().Destroy();
    RunFor(1);
    EXPECT_FALSE(handle.Running());
  }
}

TEST_F(SceneTest, AnEmptyReferenceEndsOneRoutineWithAnErrorThatNamesItsObject) {
  auto& actor = CreateObject("Nurse").Add<Actor>();
  actor.StartRoutine(actor.CallAndCount());
  Step(3);
  // The failure inside UseNobody also ends the routine that awaits it, so the increment after the
  // call is not reached.
  EXPECT_EQ(actor.count, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Actor on 'Nurse'")));
}

TEST_F(SceneTest, AnEaseFollowsTheSmoothStepAndEndsExactly) {
  auto& actor = CreateObject("Drawer").Add<Actor>();
  Step();
  actor.StartRoutine(EaseLocalPosition(&actor.Object(), {0.7F, 0, 0}, 1));
  Step(14);
  // A quarter of the way through, the smooth step is 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
  EXPECT_NEAR(actor.Object().Position().x, 0.7F * 0.15625F, 1e-4F);
  RunFor(1);
  // Compared for equality on purpose: the last step has to land on the target itself, with no
  // rounding left over.
  EXPECT_EQ(actor.Object().Position().x, 0.7F);
}

TEST_F(SceneTest, AnEventIsRaisedOnItsListAsItStoodAndSkipsTheDead) {
  auto& first = CreateObject("First").Add<Tracer>();
  auto& second = CreateObject("Second").Add<Tracer>();
  auto mortal = std::make_unique<Referent>();
  Event<std::string> event;
  // Changes the list in the middle of a raise in each way that matters: it removes a later
  // listener, adds a new one, ends the owner of another, and then throws.
  event.Add(&first, [&] {
    event.Remove(&second, &Tracer::Note);
    event.Add(&first, &Tracer::Note);
    mortal.reset();
    throw std::runtime_error("slipped");
  });
  event.Add(mortal.get(), [] { trace.emplace_back("a ghost"); });
  event.Add(&second, &Tracer::Note);
  trace.clear();

  event.Raise("once");
  // Second is still called although it was just removed, the added Note waits for the next raise,
  // and the dead owner's handler is skipped.
  EXPECT_THAT(TakeTrace(), ElementsAre("Second once"));
  event.Raise("twice");
  // The lambda adds a second Note during this raise, but only the one from the first raise is
  // heard.
  EXPECT_THAT(TakeTrace(), ElementsAre("First twice"));
  event.RemoveAll(&first);
  event.Raise("thrice");
  EXPECT_THAT(trace, IsEmpty());
  // One error for each of the two raises that reached the throwing lambda. RemoveAll took it away
  // before the third.
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST(MathTest, AnglesTurnRightAndLookDownAndReadBack) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5F);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5F);
  // Angles read back within a full turn, so -10 returns as 350.
  EXPECT_LT(Distance(EulerAngles(Euler(-10, 200, 30)), {350, 200, 30}), 1e-3F);
  EXPECT_LT(AngleBetween(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3F);
}

}  // namespace
}  // namespace Quorvale
