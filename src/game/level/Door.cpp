/*
 * Turns a tap or a scripted call into a swing of the leaf, with a sound and an event. Interact
 * leads to OnTouch, which checks the locks and passes the opposite of open to SetDoorState. That
 * records the goal, starts Swing and raises OnDoorOpen or OnDoorClose at once, while the leaf
 * still has to arrive. Start announces the door through QuorvaleGameEvents, where DoorsManager
 * picks it up.
 */
#include "game/level/Door.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/AudioManager2D.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/ui/SubtitleType.h"

namespace Quorvale {
namespace {

// The higher the creak, the faster the swing.
constexpr float kPitchPlusSeconds = 2.2F;

const char* SwingSound(bool opening) {
  if (opening) return "door open";
  return Random::Range(0, 10) >= 5 ? "door close" : "door close agression";
}

}  // namespace

QUORVALE_COMPONENT(Door);

void Door::Describe(Description<Door>& type) {
  InteractableItemBase::Describe(type);
  type.Field("ForceAccess", &Door::ForceAccess);
  type.Field("isLocked", &Door::isLocked);
  type.Field("NeedToFinishObjective", &Door::NeedToFinishObjective);
  type.Field("DoorCloseAngle", &Door::DoorCloseAngle);
  type.Field("DoorOpenAngle", &Door::DoorOpenAngle);
  type.Field("DoorRotator", &Door::DoorRotator).Required();
  type.Field("DoorCollider", &Door::DoorCollider).Required();
  type.Field("OnDoorOpen", &Door::OnDoorOpen);
  type.Field("OnDoorClose", &Door::OnDoorClose);
  type.Operation("OnTouch", &Door::OnTouch);
  type.Operation("SetDoorState", &Door::SetDoorState);
}

void Door::Awake() {
  if (interactableItemData) {
    InteractableItemBase::Awake();
    // The yaw found in the scene replaces the described closing angle, so such a door must be
    // placed shut. DoorOpenAngle stays absolute: beside a closed yaw of 90, its default of 90
    // would move nothing.
    DoorCloseAngle = EulerAngles(DoorRotator->LocalRotation()).y;
  }
  isAvailable = true;
  isBlinkEffect = false;
}

void Door::Start() {
  if (interactableItemData) InteractableItemBase::Start();
  QuorvaleGameEvents::OnDoorInitialized.Raise(this);
}

void Door::Interact() { OnTouch(); }

void Door::OnTouch() {
  if (ForceAccess || (!isLocked && !NeedToFinishObjective)) return SetDoorState(!open);
  // An unfinished objective outranks the lock when both hold.
  showPlayerDialogIE.Show(
      *this, NeedToFinishObjective ? SubtitleType::Door_Objective : SubtitleType::Door_ItsLocked,
      1);
}

void Door::SetDoorState(bool state) {
  open = state;
  const float pitch = Random::Range(0.7F, 1.5F);
  const float volume = Random::Range(0.6F, 1.0F);
  // A pitch of 0.7 gives a swing of 1.5 seconds, a pitch of 1.5 one of 0.7.
  Restart(RotateIE, Swing(state ? DoorOpenAngle : DoorCloseAngle, kPitchPlusSeconds - pitch));
  AudioManager2D::instance->DoorAudioPack.PlayAudio3D(SwingSound(state), volume, pitch, Object());
  (state ? OnDoorOpen : OnDoorClose).Raise();
}

Routine Door::Swing(float yaw, float seconds) {
  DoorCollider->isTrigger = true;
  co_await EaseLocalRotation(DoorRotator, Euler(0, yaw, 0), seconds);
  DoorCollider->isTrigger = false;
}

}  // namespace Quorvale
