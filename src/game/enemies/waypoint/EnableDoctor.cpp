/*
 * Hides the Doctor at the start, then polls DoctorActive each frame and shows him once it is set.
 * Clearing the flag later does not hide him again.
 */
#include "game/enemies/waypoint/EnableDoctor.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "game/story/PlaySceneManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(EnableDoctor);
QUORVALE_COMPONENT(disableOnStart);

void EnableDoctor::Describe(Description<EnableDoctor>& type) {
  type.Field("Doctor", &EnableDoctor::Doctor).Required();
}

void EnableDoctor::Start() {
  Doctor->SetActive(false);
  const SceneObject* manager = FindObject("Play Manager");
  SceneMan = manager != nullptr ? manager->Get<PlaySceneManager>() : nullptr;
  // Without the manager Update does nothing, and the Doctor stays hidden.
  if (!SceneMan) Log::Error("PlaySceneMan component not found on Play Manager!");
}

void EnableDoctor::Update() {
  if (SceneMan && SceneMan->Objective6Man.DoctorActive) Doctor->SetActive(true);
}

}  // namespace Quorvale
