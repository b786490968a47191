// The hands themselves: what is pressed, dragged and held in each frame.
#include "support/Pilot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/SimpleJoystick.h"
#include "game/player/Touchpad.h"
#include "game/player/TouchpadFPSLook.h"

namespace Quorvale {
namespace {

// Separate finger numbers let walking, looking and a tap on the sprint button overlap in one
// frame.
constexpr int kTapFinger = 0;
constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;

constexpr float kCountsPerDegree = 3000.0F / 360;
constexpr float kTurnGain = 0.45F;
constexpr float kFastestTurn = 400;  // Degrees a second.
// How far the looking finger may stray from its resting place before it is lifted and set down
// afresh.
constexpr float kSwipeReach = 120;   // Pixels.
constexpr float kStickReach = 90;

// Matches by the identity of the object, and the first entry wins. Key::None means that the
// control has no key or that there is no manager to ask.
Key KeyFor(const SceneObject& control) {
  if (!AdvancedGameManager::Instance) return Key::None;
  for (const ButtonAccessKey& entry : AdvancedGameManager::Instance->ButtonAcessKeyList) {
    if (entry.TargetButton && &entry.TargetButton->Object() == &control) return entry.keyCode;
  }
  return Key::None;
}

}  // namespace

// Turn and stride are cleared before the step, so they are gone even if onFrame throws. Whoever
// wants to keep moving must call Aim and Move again before each frame.
void Pilot::Frame() {
  game.Settings().touch ? FeedFingers() : FeedKeyboard();
  turn_ = stride_ = {};
  game.Step();
  if (onFrame) onFrame();
}

void Pilot::Wait(float seconds) {
  // A part of a frame counts as a whole one: 0.05 s at 30 frames a second takes two.
  for (float left = seconds; left > 0; left -= game.Settings().frameTime) Frame();
}

void Pilot::WaitUntil(const std::function<bool()>& condition, float seconds,
                      std::string_view what) {
  // The condition is tested ahead of the time left, so success on the very last frame still
  // counts.
  for (float left = seconds; !condition(); left -= game.Settings().frameTime) {
    if (left <= 0) Fail(fmt::format("waited in vain for {}", what));
    Frame();
  }
}

void Pilot::Fail(std::string_view what) const {
  // Scenes without a player report the position as zeros.
  const Vec3 at = HeroPlayerScript::Instance ? Position() : Vec3();
  throw Stuck(fmt::format("{} (in {} at {:.1f}, {:.1f}, {:.1f} after {:.0f} s)", what,
                          game.world.SceneName(), at.x, at.y, at.z, Time::Now(Clock::Real)));
}

// While the cursor is captured nothing can be pointed at, so the control needs an access key and
// an interactable button. Otherwise the pointer must be able to reach it.
bool Pilot::CanPress(const SceneObject& control) const {
  if (!control.Active()) return false;
  if (!game.input.CursorLocked()) return Service<Ui>().Reaches(control);
  return KeyFor(control) != Key::None && control.Get<Button>()->IsInteractable();
}

void Pilot::Press(const SceneObject& control) {
  // Twice in the same place, so that a sliding panel is not missed.
  Vec2 place(-1);
  // The centre is recorded before CanPress is asked, so it stays fresh while the control is still
  // blocked. For a panel whose centre passes 500, 540, 560 and 560, the fourth look is the first
  // to accept it.
  WaitUntil(
      [&] {
        const Vec2 now = Service<Ui>().CenterOf(control);
        return glm::distance(std::exchange(place, now), now) < 1 && CanPress(control);
      },
      10, control.Label() + " to be within reach");
  if (!game.input.CursorLocked()) return Gesture(place, place, 0);
  game.Tap(KeyFor(control));
  Frame();
}

void Pilot::Drag(const SceneObject& from, const SceneObject& to) {
  WaitUntil([&] { return CanPress(from); }, 5, from.Label() + " to be within reach");
  Gesture(Service<Ui>().CenterOf(from), Service<Ui>().CenterOf(to), 6);
}

void Pilot::Gesture(Vec2 from, Vec2 to, int frames) {
  game.Drag(from, to, frames);
  // The harness steps the world without calling onFrame, so a frame of the pilot's own follows to
  // let the watcher see the result.
  Frame();
}

Vec3 Pilot::Position() { return HeroPlayerScript::Instance->Object().Position(); }

bool Pilot::InControl() {
  const FirstPersonController& body = *HeroPlayerScript::Instance->firstPersonController;
  const TouchpadFPSLook& look = *TouchpadFPSLook::Instance;
  return body.Running() && body.canMove && look.isStickToController && look.isStickRotation;
}

void Pilot::Aim(const Vec3& point) {
  if (!InControl()) return;
  const TouchpadFPSLook& look = *TouchpadFPSLook::Instance;
  const Vec3 wanted = EulerAngles(LookRotation(point - look.Object().Position()));
  const float most = kFastestTurn * game.Settings().frameTime;
  // The pitch has its arguments the other way round, which flips the sign, because turn_ counts
  // upwards as positive.
  const Vec2 error(DeltaAngle(look.h, wanted.y), DeltaAngle(wanted.x, look.v));
  // Each frame closes 45 percent of the gap, so 10 degrees shrink to 5.5 and then to about 3. The
  // cap is 400 / 60, about 6.7 degrees a frame at 60 frames a second.
  turn_ = glm::clamp(error * kTurnGain, -most, most);
}

void Pilot::Move(const Vec3& direction) {
  const SceneObject& body = HeroPlayerScript::Instance->Object();
  const Vec3 way = Normalized(Flattened(direction));
  // Projects the world direction onto the body's own axes, so the player can walk one way while
  // looking another.
  stride_ = {glm::dot(way, body.Right()), glm::dot(way, body.Forward())};
}

void Pilot::FeedKeyboard() {
  // About the sine of 22.5 degrees, which splits the circle into the eight directions that four
  // keys can give. A stride 30 degrees right of forward has parts 0.5 and 0.87 and holds W and D;
  // at 15 degrees the side part is 0.26 and W is held alone.
  constexpr float kHalfOctant = 0.38F;
  Input& input = game.input;
  input.FeedKey(Key::W, stride_.y > kHalfOctant);
  input.FeedKey(Key::S, stride_.y < -kHalfOctant);
  input.FeedKey(Key::D, stride_.x > kHalfOctant);
  input.FeedKey(Key::A, stride_.x < -kHalfOctant);
  input.FeedKey(Key::LeftShift, sprinting && stride_ != Vec2());
  if (turn_ != Vec2()) input.FeedMouseMove(input.MousePosition(), turn_ * kCountsPerDegree);
}

void Pilot::FeedFingers() {
  if (!Touchpad::Instance || !SimpleJoystick::Instance) return;
  Ui& ui = Service<Ui>();

  const SceneObject& stick = SimpleJoystick::Instance->Object();
  // The finger first lands on the centre of the stick and pushes it from a later frame on. The Up
  // before the Down ends an earlier touch that no longer holds the stick.
  if (stride_ == Vec2()) {
    game.Point(PointerPhase::Up, {}, kStickFinger);
  } else if (ui.IsPressed(stick)) {
    game.Point(PointerPhase::Move, ui.CenterOf(stick) + stride_ * kStickReach, kStickFinger);
  } else if (ui.Reaches(stick)) {
    game.Point(PointerPhase::Up, {}, kStickFinger);
    game.Point(PointerPhase::Down, ui.CenterOf(stick), kStickFinger);
  }

  // The looking finger rests on the pad between swipes, so that nothing glides on.
  const Touchpad& pad = *Touchpad::Instance;
  if (turn_ != Vec2()) {
    const TouchpadFPSLook& look = *TouchpadFPSLook::Instance;
    const Vec2 home = game.input.ScreenSize() * Vec2(0.68F, 0.62F);
    // A swipe that has gone too far starts again from home, which is about (870, 446) on a 1280 by
    // 720 screen. The finger goes down only where the pad itself is on top.
    if (!ui.IsPressed(pad.Object()) || glm::distance(lookFinger_, home) > kSwipeReach) {
      game.Point(PointerPhase::Up, lookFinger_, kLookFinger);
      lookFinger_ = home;
      if (ui.ControlAt(home) == &pad.Object()) game.Point(PointerPhase::Down, home, kLookFinger);
    }
    // Undoes the scaling from pixels to degrees. If speed times sensitivity is 60 and a frame
    // lasts 1/60 s, one degree takes one pixel.
    lookFinger_ += turn_ / (Vec2(look.horizontalRotationSpeed, look.verticalRotationSpeed) *
                            pad.Sensitivity * game.Settings().frameTime);
    game.Point(PointerPhase::Move, lookFinger_, kLookFinger);
  }

  const SceneObject& sprint = *GameCanvas::Instance->Button_Sprint;
  const bool wanted = sprinting && stride_ != Vec2();
  // The same button starts and ends a sprint, so it is tapped only while the state differs from
  // what is wanted. If it is out of reach, the next frame tries again.
  if (HeroPlayerScript::Instance->firstPersonController->isSprinting != wanted &&
      ui.Reaches(sprint)) {
    game.Point(PointerPhase::Down, ui.CenterOf(sprint), kTapFinger);
    game.Point(PointerPhase::Up, ui.CenterOf(sprint), kTapFinger);
  }
}

}  // namespace Quorvale
