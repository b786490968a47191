#include "game/kit/KeyLock.h"

#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

void KeyLock::Describe(Description<KeyLock>& type) {
  type.Field("isLocked", &KeyLock::isLocked);
  type.Field("KeyID_ToOpen", &KeyLock::KeyID_ToOpen);
}

bool KeyLock::BeginTry() {
  if (Time::Now() <= lastTimeTry_ + kRestSeconds) return false;
  lastTimeTry_ = Time::Now();
  return true;
}

// The bag has nothing to lose here: the key left it when it was taken in hand.
bool KeyLock::TurnKey() {
  const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  if (!hero.Hand_Key->ActiveSelf() || hero.currentKeyIdinHands != KeyID_ToOpen) return false;
  isLocked = false;
  hero.Hand_Key->SetActive(false);
  AudioManager::Instance->Play_Door_UnLock();
  return true;
}

}  // namespace Quorvale
