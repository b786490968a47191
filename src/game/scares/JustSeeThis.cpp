/*
 * Flies a prop between its resting pose and the camera, with OnClick as the switch for both
 * directions. A tap clears canAcess and the landing sets it again, so a tap in flight is dropped.
 * The camera stops following and the body is held as the prop sets off, and both are given back as
 * it starts its return, not when it lands.
 */
#include "game/scares/JustSeeThis.h"

#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/items/InteractCalling.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

QUORVALE_COMPONENT(JustSeeThis);

void JustSeeThis::Describe(Description<JustSeeThis>& type) {
  type.Field("canAcess", &JustSeeThis::canAcess);
  type.Field("interact", &JustSeeThis::interact).Required();
  type.Field("OnPickUp", &JustSeeThis::OnPickUp);
  type.Field("OnPutDown", &JustSeeThis::OnPutDown);
  type.Operation("SetCanAccess", &JustSeeThis::SetCanAccess);
}

void JustSeeThis::Start() {
  // Each return goes to this pose, taken once at the start.
  prevPos_ = Object().Position();
  prevRotation_ = Object().Rotation();
  interact->OnInteractEvent.Add(this, &JustSeeThis::OnClick);
  interact->SetAccess(canAcess);
  UIManager::Instance->OnGameFinishEvent.Add(this, &JustSeeThis::LetGo);
}

void JustSeeThis::SetCanAccess(bool state) {
  canAcess = state;
  interact->SetAccess(state);
}

void JustSeeThis::OnClick() {
  if (!std::exchange(canAcess, false)) return;
  interact->ShowHideBlinking(false);
  isWatching = !isWatching;
  AdvancedGameManager::ShowTouchControls(!isWatching);
  TouchpadFPSLook& look = *TouchpadFPSLook::Instance;
  look.isStickToController = !isWatching;
  if (isWatching) {
    // The camera's pose is read once, which is enough because it has just stopped following.
    Restart(flight_, FlyTo(look.Object().Position(), look.Object().Rotation()));
    TakeControl(Control::Body);
  } else {
    Restart(flight_, FlyTo(prevPos_, prevRotation_));
    GiveControl(Control::Body);
  }
}

// He wakes far from the prop after a failure, and could never put it back to get his legs again.
void JustSeeThis::LetGo() {
  if (!isWatching) return;
  // Gets past the guard in OnClick even when the prop is still on its way up.
  canAcess = true;
  OnClick();
  // OnClick has just set the camera following again, so this must come after it.
  TouchpadFPSLook::Instance->isStickToController = false;
}

Routine JustSeeThis::FlyTo(Vec3 position, Quat rotation) {
  // Starting from the current pose lets a flight that is cut short turn back without a jump.
  const Vec3 fromPosition = Object().Position();
  const Quat fromRotation = Object().Rotation();
  const Motion flight = Ease(kFlightSeconds, Clock::Real, [&](float t) {
    Object().SetPose(Lerp(fromPosition, position, t), Lerp(fromRotation, rotation, t));
  });
  co_await flight;
  (isWatching ? OnPickUp : OnPutDown).Raise();
  canAcess = true;
}

}  // namespace Quorvale
