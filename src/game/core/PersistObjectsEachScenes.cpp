/*
 * Remembers the first copy to start in a static reference, by which later copies know to go.
 */
#include "game/core/PersistObjectsEachScenes.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(PersistObjectsEachScenes);

void PersistObjectsEachScenes::Start() {
  if (persistObjectsEachScenes) return Object().Destroy();
  persistObjectsEachScenes = this;
  Object().MakePersistent();
}

}  // namespace Quorvale
