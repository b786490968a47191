/*
 * Plays three long runs through the game: from start to end, with a quit and a continue at the
 * checkpoint, and caught until no lives are left. The Playthrough does the playing, while the
 * routes stop it at chosen objectives and compare the checkpoint stored in Preferences. A mismatch
 * ends the route through Pilot::Fail, which throws Stuck.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/story/PlaySceneManager.h"
#include "game/story/SavedProgress.h"
#include "game/ui/MapManager.h"
#include "game/ui/UIManager.h"
#include "playtest/Routes.h"

namespace Quorvale {
namespace {

constexpr std::string_view kCheckpoint = "CheckPoint_1";

void ExpectStored(const Pilot& pilot, std::string_view checkpoint) {
  const std::string stored = Service<Preferences>().GetString(SavedProgress::kCheckpointKey);
  if (stored != checkpoint) pilot.Fail(fmt::format("the stored checkpoint is '{}'", stored));
}

bool DoctorRoams() { return PlaySceneManager::Instance->CurrentObjective == 6; }

}  // namespace

void Routes::Story(Playthrough& play, int character) {
  play.StartNewGame(character);
  play.PlayToEnd();
  ExpectStored(play.pilot, SavedProgress::kNewGame);
}

void Routes::Resume(Playthrough& play, int character) {
  play.StartNewGame(character);
  // The same objective is awaited again after Continue, which shows that the game came back to
  // where it was left.
  play.PlayUntil([] { return PlaySceneManager::Instance->CurrentObjective == 5; });
  ExpectStored(play.pilot, kCheckpoint);

  const PauseUIDS& pause = UIManager::Instance->PauseUI;
  play.pilot.Press(pause.PuaseBtn->Object());
  play.pilot.Wait(1);
  play.Beat("pause menu");
  play.pilot.Press(pause.QuitBtn->Object());
  play.Continue();
  play.pilot.WaitUntil([] { return PlaySceneManager::Instance->CurrentObjective == 5; }, 5,
                       "the game to resume at the checkpoint");
  play.pilot.Wait(2);
  play.Beat("resumed");
  play.pilot.Press(MapManager::Instance->OpenMapBtn->Object());
  play.pilot.Wait(1);
  play.Beat("map");
  play.pilot.Press(MapManager::Instance->CloseBtn->Object());
  play.PlayToEnd();
  ExpectStored(play.pilot, SavedProgress::kNewGame);
}

void Routes::Caught(Playthrough& play, int character) {
  play.StartNewGame(character);
  play.PlayUntil(DoctorRoams);
  const PlaySceneManager& director = *PlaySceneManager::Instance;
  // GetCaught runs before each test of the lives, so the catch that takes the last one skips the
  // body. If the count reads 2, 1 and 0 after three catches, the body runs twice.
  for (play.GetCaught(); director.totaLifes > 0; play.GetCaught()) {
    ExpectStored(play.pilot, kCheckpoint);
    play.GoOnAfterFailure();
    if (!Playthrough::InLockedWard()) play.pilot.Fail("the ward is not locked again");
    // The player must be out of the ward again before the next catch.
    play.PlayUntil([] { return !Playthrough::InLockedWard(); });
  }

  play.pilot.Wait(10);
  play.Beat("game-over film");
  const SceneObject& retry = UIManager::Instance->GameFinishUI.RetryBtn->Object();
  play.pilot.WaitUntil([&] { return play.pilot.CanPress(retry); }, 60, "the game-over panel");
  play.pilot.Wait(2);
  play.Beat("game over");
  ExpectStored(play.pilot, SavedProgress::kNewGame);
}

}  // namespace Quorvale
