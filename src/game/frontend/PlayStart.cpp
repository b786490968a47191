/*
 * Counts the start, then loads the play scene behind the loading panel; a new game first wipes the
 * saved progress.
 */
#include "game/frontend/PlayStart.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "game/core/LodingScreen.h"
#include "game/core/SceneNames.h"
#include "game/story/SavedProgress.h"

namespace Quorvale::PlayStart {
namespace {

constexpr const char* kCountKey = "PlayCount";

}  // namespace

int Count() { return Service<Preferences>().GetInt(kCountKey); }

void Continue() {
  if (World::Current().Loading()) return;
  LodingScreen::Instance->SetLoadingPanel(true);
  // Clamped before adding so the count cannot overflow: 4 becomes 5, while the largest int stays
  // where it is.
  Service<Preferences>().SetInt(kCountKey,
                                std::min(Count(), std::numeric_limits<int>::max() - 1) + 1);
  World::Current().LoadScene(kPlayScene);
}

void NewGame() {
  // Continue checks this too, but only after Reset would have wiped the progress.
  if (World::Current().Loading()) return;
  SavedProgress::Reset();
  Continue();
}

}  // namespace Quorvale::PlayStart
