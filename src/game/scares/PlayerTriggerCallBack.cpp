/*
 * Raises the same enter events from two sources. Physics callbacks pass on the collider and tell
 * the player by his tag, while the timed check tests a point against the box and passes null. That
 * point is the camera, which arrives through OnCameraInitialized and can start the check at once.
 */
#include "game/scares/PlayerTriggerCallBack.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/TimedGameEvents.h"
#include "game/player/TouchpadFPSLook.h"

namespace Quorvale {

QUORVALE_COMPONENT(PlayerTriggerCallBack);

void PlayerTriggerCallBack::Describe(Description<PlayerTriggerCallBack>& type) {
  CustomBoxCollider::Describe(type);
  type.Field("PlayerPOS", &PlayerTriggerCallBack::PlayerPOS);
  type.Field("StartRoutineOnInitilize", &PlayerTriggerCallBack::StartRoutineOnInitilize);
  type.Field("StopWhenTriggered", &PlayerTriggerCallBack::StopWhenTriggered);
  type.Field("OnTriggerEnterEvent", &PlayerTriggerCallBack::OnTriggerEnterEvent);
  type.Field("OnTriggerExitEvent", &PlayerTriggerCallBack::OnTriggerExitEvent);
  type.Field("OnPlayerEnterEvent", &PlayerTriggerCallBack::OnPlayerEnterEvent);
  type.Field("OnPlayerExitEvent", &PlayerTriggerCallBack::OnPlayerExitEvent);
  type.Operation("StartCheckRoutine", &PlayerTriggerCallBack::StartCheckRoutine);
  type.Operation("StopCheckRoutine", &PlayerTriggerCallBack::StopCheckRoutine);
}

void PlayerTriggerCallBack::Awake() {
  // Added in Awake because the camera raises this event in its Start.
  QuorvaleGameEvents::OnCameraInitialized.Add(this, &PlayerTriggerCallBack::OnCameraInitialized);
}

void PlayerTriggerCallBack::OnTriggerEnter(Collider& other) {
  OnTriggerEnterEvent.Raise(&other);
  if (other.Object().tag == "Player") OnPlayerEnterEvent.Raise(&other);
}

void PlayerTriggerCallBack::OnTriggerExit(Collider& other) {
  OnTriggerExitEvent.Raise(&other);
  if (other.Object().tag == "Player") OnPlayerExitEvent.Raise(&other);
}

void PlayerTriggerCallBack::StartCheckRoutine() {
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &PlayerTriggerCallBack::Routine);
  IsRunning = true;
}

void PlayerTriggerCallBack::StopCheckRoutine() {
  TimedGameEvents::OnOneSecondTimedEvent.Remove(this, &PlayerTriggerCallBack::Routine);
  IsRunning = false;
}

void PlayerTriggerCallBack::Routine() {
  // While the object is off or has no point to test, the check stays subscribed and skips its
  // turn.
  if (!Object().Active() || !PlayerPOS || !IsInThisBox(*PlayerPOS)) return;
  IsTriggered = true;
  // Handlers must accept null here. Nothing compares this check with the last, so a player who
  // stays inside raises the events again each second unless StopWhenTriggered is set.
  OnTriggerEnterEvent.Raise(nullptr);
  OnPlayerEnterEvent.Raise(nullptr);
  if (StopWhenTriggered) StopCheckRoutine();
}

void PlayerTriggerCallBack::OnCameraInitialized(Ref<TouchpadFPSLook> camera) {
  // Set before the check starts, so that its first turn has a point to test.
  PlayerPOS = &camera->Object();
  if (StartRoutineOnInitilize) StartCheckRoutine();
}

}  // namespace Quorvale
