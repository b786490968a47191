/*
 * Switches two lists of objects so that just one language shows: Hindi for character index 0,
 * English for any other. Start does this once, and the named operation repeats it after the choice
 * has changed.
 */
#include "game/ui/localisationHandler.h"

#include "engine/scene/Description.h"
#include "game/core/AudioManager2D.h"

namespace Quorvale {

QUORVALE_COMPONENT(localisationHandler);

void localisationHandler::Describe(Description<localisationHandler>& type) {
  type.Field("HindiObjects", &localisationHandler::HindiObjects);
  type.Field("EnglishObjects", &localisationHandler::EnglishObjects);
  type.Operation("RefreshLocalisationObjects", &localisationHandler::RefreshLocalisationObjects);
}

void localisationHandler::RefreshLocalisationObjects() {
  const bool hindi = AudioManager2D::instance->SelectedCharacterIndex == 0;
  for (const Ref<SceneObject>& object : HindiObjects) object->SetActive(hindi);
  // Runs second, so an object in both lists ends up as this one says.
  for (const Ref<SceneObject>& object : EnglishObjects) object->SetActive(!hindi);
}

}  // namespace Quorvale
