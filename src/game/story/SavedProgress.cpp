/*
 * Overwrites the stored checkpoint with the new-game mark, whatever it held before.
 */
#include "game/story/SavedProgress.h"

#include "engine/platform/Preferences.h"

namespace Quorvale::SavedProgress {

void Reset() { Service<Preferences>().SetString(kCheckpointKey, kNewGame); }

}  // namespace Quorvale::SavedProgress
