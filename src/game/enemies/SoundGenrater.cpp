/*
 * Logs hits by the Doctor's weapon while enabled, and on G raises onSenceNoise with this object's
 * position for its subscribers.
 */
#include "game/enemies/SoundGenrater.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "game/enemies/DoctorStateManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(SoundGenrater);

void SoundGenrater::OnEnable() {
  DoctorStateManager::OnWeaponHit.Add(this, [] { Log::Info("Player get hit"); });
}

// Undoes OnEnable, so that a disabled object logs nothing.
void SoundGenrater::OnDisable() { DoctorStateManager::OnWeaponHit.RemoveAll(this); }

void SoundGenrater::Update() {
  if (Service<Input>().Pressed(Key::G)) GenrateSound(Object().Position());
}

}  // namespace Quorvale
