/*
 * Throws a lever by the player's click or by a scripted call, and reports the move through events.
 * OnHandleClick and SetHandle both go through Throw, which starts MoveHandle and raises OnHandleOn
 * or OnHandleOff; the running routine in UseHandleIE is what blocks a second throw.
 */
#include "game/level/ElectricBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/items/InteractCalling.h"

namespace Quorvale {
namespace {

// The quicker the throw, the higher it sounds.
constexpr float kPitchPlusSeconds = 2.2F;

}  // namespace

QUORVALE_COMPONENT(ElectricBox);

void ElectricBox::Describe(Description<ElectricBox>& type) {
  type.Field("CanAccessHandle", &ElectricBox::CanAccessHandle);
  type.Field("isHandleOn", &ElectricBox::isHandleOn);
  type.Field("OnRotation", &ElectricBox::OnRotation);
  type.Field("OffRotation", &ElectricBox::OffRotation);
  type.Field("HandleObj", &ElectricBox::HandleObj).Required();
  type.Field("MainSource", &ElectricBox::MainSource).Required();
  type.Field("interact", &ElectricBox::interact).Required();
  type.Field("OnHandleOn", &ElectricBox::OnHandleOn);
  type.Field("OnHandleOff", &ElectricBox::OnHandleOff);
  type.Field("OnHandleChange", &ElectricBox::OnHandleChange);
  type.Operation("OnHandleClick", &ElectricBox::OnHandleClick);
  type.Operation("SetHandle", &ElectricBox::SetHandle);
  type.Operation("SetAccessHandle", &ElectricBox::SetAccessHandle);
}

void ElectricBox::Start() { interact->ShowHideBlinking(CanAccessHandle); }

void ElectricBox::OnHandleClick() {
  if (UseHandleIE.Running() || !CanAccessHandle) return;
  // Flipped before the throw, so that listeners to OnHandleOn and OnHandleOff already read the new
  // state.
  isHandleOn = !isHandleOn;
  interact->ShowHideBlinking(false);
  Throw(isHandleOn);
}

// Works without CanAccessHandle, which bars the player's click alone. There is no check for an
// unchanged state: the move and its events are then repeated.
void ElectricBox::SetHandle(bool state) {
  if (UseHandleIE.Running()) return;
  Throw(state);
  isHandleOn = state;
  OnHandleChange.Raise(state);
}

void ElectricBox::SetAccessHandle(bool state) {
  CanAccessHandle = state;
  interact->SetAccess(state);
}

void ElectricBox::Throw(bool on) {
  Restart(UseHandleIE, MoveHandle(on));
  (on ? OnHandleOn : OnHandleOff).Raise();
}

Routine ElectricBox::MoveHandle(bool on) {
  const float seconds = Random::Range(0.7F, 1.5F);
  // A throw of 0.7 seconds plays at pitch 1.5, one of 1.5 seconds at 0.7.
  MainSource->pitch = kPitchPlusSeconds - seconds;
  MainSource->Play();
  // Runs on the real clock, so the swing does not depend on the pace of game time.
  co_await EaseLocalRotation(HandleObj, Euler(0, 0, on ? OnRotation : OffRotation), seconds,
                             Clock::Real);
  OnHandleChange.Raise(isHandleOn);
}

}  // namespace Quorvale
