/*
 * Opens and shuts a door, alone or as half of a pair, and deals with its lock. TryToOpen is the
 * way in: once past the rest between tries, the door swings, is unlocked with the key in hand, or
 * refuses. The halves of a pair call each other, and that rest is what ends the exchange.
 */
#include "game/kit/DoorScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/AudioManager.h"
#include "game/kit/BlinkEffect.h"
#include "game/kit/ShakableObject.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {
namespace {

constexpr float kPartnerRange = 4;
constexpr float kUnlockSeconds = 0.5F;

}  // namespace

QUORVALE_COMPONENT(DoorScript);

void DoorScript::Describe(Description<DoorScript>& type) {
  KeyLock::Describe(type);
  type.Field("giveLockMessage", &DoorScript::giveLockMessage);
  type.Field("leftDoor", &DoorScript::leftDoor);
  type.Operation("TryToOpen", &DoorScript::TryToOpen);
  type.Operation("UnlockAndOpen", &DoorScript::UnlockAndOpen);
}

void DoorScript::TryToOpen() {
  if (!BeginTry()) return;
  DoorScript* partner = FindPartner();
  if (!isLocked) {
    // The partner tries this door in turn, and is refused for being too soon.
    if (partner != nullptr) partner->TryToOpen();
    Swing();
  } else if (TurnKey()) {
    if (partner != nullptr) partner->UnlockAndOpen();
    UnlockAndOpen();
  } else {
    Refuse();
  }
}

void DoorScript::UnlockAndOpen() {
  isLocked = false;
  // Takes back the rest that BeginTry has just begun, or the delayed try would be refused.
  // Unlocked at 10 seconds, the time becomes 9, so the try at 10.5 passes, being later than 9 + 1.
  lastTimeTry_ -= kRestSeconds;
  // In a pair both delayed tries come due together: the first swings both doors and the other is
  // refused, so neither door swings back.
  StartRoutine(After(kUnlockSeconds, Clock::Game, [this] { TryToOpen(); }));
}

DoorScript* DoorScript::FindPartner() const {
  for (const auto& collider :
       Service<Physics>().OverlapSphere(Object().Position(), kPartnerRange)) {
    auto* door = collider->Object().Get<DoorScript>();
    if (door != nullptr && door != this) return door;
  }
  return nullptr;
}

void DoorScript::Swing() {
  auto* blink = Object().Get<BlinkEffect>();
  if (blink != nullptr && blink->Enabled()) blink->Disable();

  const Ref<ClipPlayer> animation = Object().Get<ClipPlayer>();
  const char* clip =
      leftDoor ? "Custom_Animation_DoorLeft_Open" : "Custom_Animation_DoorRight_Open";
  isOpened = !isOpened;
  if (isOpened) {
    animation->Play(clip);
    AudioManager::Instance->Play_Door_Wooden_Open();
  } else {
    animation->PlayBackwards(clip);
    AudioManager::Instance->Play_Door_Close();
  }
}

void DoorScript::Refuse() {
  if (auto* shakable = Object().Get<ShakableObject>()) shakable->Shake();
  AudioManager::Instance->Play_Door_TryOpen();
  if (!giveLockMessage) return;
  // TurnKey has already failed, so an active key in hand must have the wrong number.
  const bool holdsKey = HeroPlayerScript::Instance->Hand_Key->ActiveSelf();
  GameCanvas::Instance->Show_Warning(holdsKey ? "Wrong Key!" : "Locked. Find the key!");
}

}  // namespace Quorvale
