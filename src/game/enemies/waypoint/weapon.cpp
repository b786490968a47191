/*
 * Reports the player's touch to the play manager as a catch and plays a varied clip, unless the
 * game has already finished.
 */
#include "game/enemies/waypoint/weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "game/enemies/waypoint/DocVoiceManager.h"
#include "game/story/PlaySceneManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(weapon);

void weapon::Describe(Description<weapon>& type) {
  type.Field("selectedClip", &weapon::selectedClip);
}

void weapon::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != "Player") return;
  const Ref<PlaySceneManager> director = PlaySceneManager::Instance;
  if (!director) {
    // The exchange returns the old flag while setting it, so only this weapon's first touch
    // without a manager is logged.
    if (!std::exchange(warned_, true))
      Log::Warning("{}: this scene has no play manager to report a catch to", Label());
    return;
  }
  if (director->IsGameFinish) return;
  director->CatchByDoctor();
  PlayVaried(*Ref(Object().Get<AudioSource>()), selectedClip);
}

}  // namespace Quorvale
