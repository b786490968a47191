/*
 * Feeds random keys, pointer events, button presses, screen sizes and focus losses into a running
 * game and watches for trouble. The route starts a new game and lets the Playthrough carry it to a
 * random point, then repeats one piece of meddling, a few steps and a check until the time is up.
 * The choices come from a single generator seeded from the harness settings.
 */
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/core/SceneNames.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "playtest/Routes.h"

namespace Quorvale {
namespace {

constexpr float kLongestLeadIn = 380;  // About a whole story.
constexpr float kWanderSeconds = 600;
constexpr float kLongestCutScene = 90;
constexpr float kFarthestFromFloor = 3;
constexpr int kFingers = 4;

// A key listed twice is drawn twice as often: W has 2 chances in 6 here, and E has 3 in 16 below.
constexpr std::array kWalkingKeys{Key::W, Key::W, Key::A, Key::S, Key::D, Key::LeftShift};
constexpr std::array kActionKeys{Key::E, Key::E, Key::E,     Key::Space, Key::I,     Key::M,
                                 Key::G, Key::Q, Key::R,     Key::F,     Key::Enter, Key::Escape,
                                 Key::H, Key::Z, Key::Enter, Key::Tab};
constexpr std::array kScreenSizes{Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080),
                                  Vec2(320, 240)};

// A cat on the keyboard, who now and then hands back to somebody who knows the way.
class Wanderer {
 public:
  // The world is seeded with the same number, so the complement gives this generator a seed of its
  // own.
  explicit Wanderer(Playthrough& play)
      : play_(play), game_(play.pilot.game), random_(~game_.Settings().seed) {}

  void Run() {
    play_.PlayFor(random_.Range(0.0F, kLongestLeadIn));
    // The lead-in must not count towards the limit in Check, so the clock for being in charge
    // starts after it.
    lastInCharge_ = Time::Now(Clock::Real);
    const float end = lastInCharge_ + kWanderSeconds;
    while (Time::Now(Clock::Real) < end) {
      Meddle();
      // Often in the very next frame, which is where the worst moments are.
      game_.Step(Chance(0.4F) ? 1 : random_.Range(1, 20));
      Check();
    }
  }

 private:
  bool Chance(float share) { return random_.Value() < share; }
  bool Playing() const { return game_.world.SceneName() == kPlayScene; }
  Vec2 Somewhere() { return Vec2{random_.Value(), random_.Value()} * game_.input.ScreenSize(); }

  // The upper bound of an integer Range is exclusive, so the index stays inside the list. The list
  // must not be empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[random_.Range(0, static_cast<int>(list.size()))];
  }

  std::vector<Ref<Button>> PressableButtons() const {
    auto buttons = game_.world.Root().GetAllInChildren<Button>();
    std::erase_if(buttons, [&](auto& button) { return !play_.pilot.CanPress(button->Object()); });
    return buttons;
  }

  // The roll runs from 0 to 99, so each bound less the one before it is a share in percent: 20 for
  // walking keys, 6 for arbitrary keys, 1 for a new screen size. Rolls 97 to 99 hand over to the
  // Playthrough, or do nothing if the player is not in control.
  void Meddle() {
    Input& input = game_.input;
    const int roll = random_.Range(0, 100);
    if (roll < 20) {
      // Down and up are drawn separately, so a key can stay held through many later rolls.
      input.FeedKey(Pick(kWalkingKeys), Chance(0.6F));
    } else if (roll < 40) {
      game_.Tap(Pick(kActionKeys));
    } else if (roll < 46) {
      game_.Tap(static_cast<Key>(random_.Range(1, static_cast<int>(Key::Count))));
    } else if (roll < 58) {
      input.FeedMouseMove(Somewhere(),
                          {random_.Range(-500.0F, 500.0F), random_.Range(-99.0F, 99.0F)});
    } else if (roll < 78) {
      const auto phase = static_cast<PointerPhase>(random_.Range(0, 3));
      game_.Point(phase, Somewhere(), random_.Range(0, kFingers));
    } else if (roll < 94) {
      const auto buttons = PressableButtons();
      if (!buttons.empty()) game_.TapAt(Service<Ui>().CenterOf(Pick(buttons)->Object()));
    } else if (roll < 95) {
      input.FeedScreenSize(Pick(kScreenSizes));
    } else if (roll < 97) {
      input.FeedFocusLoss();
    } else if (Playing() && !game_.world.Loading() && Pilot::InControl()) {
      input.FeedFocusLoss();
      // An earlier roll may have left a tiny screen, so the usual size comes back before the
      // Playthrough takes over.
      input.FeedScreenSize(kScreenSizes[0]);
      play_.PlayFor(random_.Range(2.0F, 25.0F));
    }
  }

  void Check() {
    const Pilot& pilot = play_.pilot;
    if (!game_.Errors().empty()) pilot.Fail("an error was logged: " + game_.Errors()[0]);
    if (Playing()) {
      // A component that is infinite or not a number spoils the whole sum, so one test covers
      // position and view direction.
      const Vec3 sum = Pilot::Position() + TouchpadFPSLook::Instance->Object().ToWorld(kForward);
      if (!std::isfinite(sum.x + sum.y + sum.z)) pilot.Fail("a position is not a number");
      if (!Service<Navigation>().Sample(Pilot::Position(), kFarthestFromFloor)) {
        pilot.Fail("the player is outside the building");
      }
    }
    const float now = Time::Now(Clock::Real);
    const bool walking = Playing() && Pilot::InControl() && Time::Scale() > 0;
    // The search for buttons goes through the whole scene, so it waits until a second has passed
    // without walking. A paused game does not count as walking and needs a button to press.
    if (walking || (now > lastInCharge_ + 1 && !PressableButtons().empty())) lastInCharge_ = now;
    if (now > lastInCharge_ + kLongestCutScene) {
      pilot.Fail("the player has neither control nor a button to press");
    }
  }

  Playthrough& play_;
  Harness& game_;
  RandomSource random_;
  float lastInCharge_ = 0;
};

}  // namespace

void Routes::Wander(Playthrough& play, int character) {
  play.StartNewGame(character);
  Wanderer(play).Run();
}

}  // namespace Quorvale
