#include "game/player/TouchpadFPSLook.h"

#include <glm/gtc/noise.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/player/AdvancedGameManager.h"
#include "game/ui/Cursor.h"

namespace Quorvale {
namespace {

constexpr float kSwayPace = 1.5F;

// Wanders smoothly within about half a unit of 0.
float Wander(float x, float y) { return glm::perlin(Vec2(x, y)) / 2; }

void CaptureCursor(bool captured) {
  if (!AdvancedGameManager::isPcControls) return;
  captured ? LockCursor() : FreeCursor();
}

}  // namespace

QUORVALE_COMPONENT(TouchpadFPSLook);

void TouchpadFPSLook::Describe(Description<TouchpadFPSLook>& type) {
  LookBase::Describe(type);
  type.Field("isStickToController", &TouchpadFPSLook::isStickToController);
  type.Field("isStickPosition", &TouchpadFPSLook::isStickPosition);
  type.Field("isStickRotation", &TouchpadFPSLook::isStickRotation);
  type.Field("isBodyCamMode", &TouchpadFPSLook::isBodyCamMode);
  type.Operation("ResetCameraLook", &TouchpadFPSLook::ResetCameraLook);
  type.Operation("CameraLookAt",
                 [](TouchpadFPSLook& self, Ref<SceneObject> point, float duration, float lookTime) {
                   self.CameraLookAt(point, duration, lookTime);
                 });
}

void TouchpadFPSLook::Awake() {
  LookBase::Awake();
  Instance = this;
}

void TouchpadFPSLook::Start() {
  LookBase::Start();
  wasFollowing_ = isStickToController;
  QuorvaleGameEvents::OnCameraInitialized.Raise(this);
}

void TouchpadFPSLook::LateUpdate() {
  const bool following = viewTarget && isStickToController;
  if (following) Follow();
  wasFollowing_ = following;
  wasTurning_ = following && isStickRotation;
  CaptureCursor(wasTurning_);
  Shake(Object());
}

// Nothing else would free the cursor for a menu that opens while he hides, or for the next scene.
// A look that hiding cuts short still owes him his look back, since nothing else gives it.
void TouchpadFPSLook::OnDisable() {
  CaptureCursor(false);
  if (std::exchange(lookToGiveBack_, false)) isStickRotation = true;
}

void TouchpadFPSLook::Follow() {
  // Going on from wherever a scripted scene left the camera keeps the view from jumping.
  if (!wasFollowing_) TakeAnglesFromObject();
  if (!wasTurning_) smoothRotation_ = Object().Rotation();

  if (!AdvancedGameManager::isPcControls || !Service<Input>().Held(Key::Z)) AddLookInput();
  if (isStickPosition) Object().SetPosition(viewTarget->Position());
  if (!isStickRotation) return;
  Smooth();
  if (isBodyCamMode) smoothRotation_ *= NextSway();
  Object().SetRotation(smoothRotation_);
}

Quat TouchpadFPSLook::NextSway() {
  noiseTime_ += Time::Delta() * kSwayPace;
  return Euler(Wander(0, noiseTime_), Wander(noiseTime_, 0), 2 * Wander(noiseTime_ / 2, 1));
}

void TouchpadFPSLook::CameraLookAt(Ref<SceneObject> lookPoint, float duration, float lookTime,
                                   std::function<void()> onComplete) {
  // While he hides this camera is off and runs no routine, so the look would never come back.
  if (!Object().Active()) {
    if (onComplete) onComplete();
    return;
  }
  isStickRotation = false;
  lookToGiveBack_ = lookTime > 0;
  StartRoutine(ScriptedLook(lookPoint, duration, lookTime, std::move(onComplete)));
}

Routine TouchpadFPSLook::ScriptedLook(Ref<SceneObject> lookPoint, float duration, float lookTime,
                                      std::function<void()> onComplete) {
  const auto towardsPoint = [&] {
    return LookRotation(lookPoint->Position() - Object().Position());
  };
  const Quat start = Object().Rotation();
  const Quat goal = towardsPoint();
  const Motion turn = Ease(duration, Clock::Real, [&](float t) { Face(Lerp(start, goal, t)); });
  co_await turn;

  if (lookTime > 0) {
    const Motion track = Ease(lookTime, Clock::Real, [&](float /*t*/) {
      if (lookPoint) Face(towardsPoint());
    });
    co_await track;
    isStickRotation = true;
    lookToGiveBack_ = false;
  }
  if (onComplete) onComplete();
}

void TouchpadFPSLook::Face(const Quat& rotation) {
  Object().SetRotation(rotation);
  TakeAnglesFromObject();
}

}  // namespace Quorvale
