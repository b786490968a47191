// The way through the home scene's menus, by input alone.
#include "engine/ui/Button.h"
#include "game/core/SceneNames.h"
#include "game/frontend/CharacterSelectionHandler.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/frontend/HomePageMan.h"
#include "game/frontend/ShowBackstoryHandler.h"
#include "playtest/Playthrough.h"

namespace Quorvale {
namespace {

// The name serves as the condition and as the words of a failure. One more frame runs after the
// change, before the caller touches the new scene.
void WaitForScene(Pilot& pilot, const char* name, float seconds) {
  pilot.WaitUntil([&] { return pilot.game.world.SceneName() == name; }, seconds, name);
  pilot.Frame();
}

}  // namespace

// Loads the home scene only when there is no scene at all; from any other scene it waits for the
// game to come home by itself. It ends with the play menu open, where StartNewGame and Continue
// take over.
void Playthrough::PassHomePage() {
  if (pilot.game.world.SceneName().empty()) pilot.game.Load(kHomeScene);
  WaitForScene(pilot, kHomeScene, 5);
  // The disclaimer may be absent on a later visit, so its button is pressed only while active.
  if (const SceneObject& accept = pilot.game.Find("Accept button"); accept.Active()) {
    pilot.Wait(2);
    Beat("disclaimer");
    pilot.Wait(6);
    Beat("terms");
    pilot.Press(accept);
  }
  pilot.Wait(1.5F);
  Beat("home page");
  if (!shotsFolder_.empty()) LookThroughSettings();
  pilot.Press(HomePageMan::Instance->PlayBtn->Object());
  pilot.Wait(1);
  Beat("play menu");
}

// Only for the pictures: each page of the settings, and back.
void Playthrough::LookThroughSettings() {
  pilot.Press(HomePageMan::Instance->SettingBtn->Object());
  pilot.Wait(1);
  for (const char* tab : {"General", "Sound", "Support"}) {
    pilot.Press(pilot.game.Find(std::string(tab) + " tab"));
    pilot.Wait(0.5F);
    Beat(std::string("settings ") + tab);
  }
  pilot.Press(pilot.game.Find("Settings frame/Back button"));
  pilot.Wait(1);
}

// Zero chooses Ravik, and any other number Velko.
void Playthrough::StartNewGame(int character) {
  PassHomePage();
  const DifficultyFrame& menu = *DifficultyFrame::Instance;
  // When the new game button is hidden, the continue button is the one that leads on to the choice
  // of character.
  pilot.Press((menu.NewGameBtn->Object().Active() ? menu.NewGameBtn : menu.ContinueBtn)->Object());
  const CharacterSelectionHandler& choice = *CharacterSelectionHandler::Instance;
  pilot.Press((character == 0 ? choice.RavikSelectButton : choice.VelkoSelectButton)->Object());
  Beat("characters");
  pilot.Press(choice.DoneButton->Object());
  // The backstory is skipped where the game offers it; otherwise it gets 25 seconds before its
  // picture, and the play scene another 20 to appear.
  if (const SceneObject& skip = ShowBackstoryHandler::Instance->BackStorySkipBtn->Object();
      skip.Active()) {
    pilot.Press(skip);
  } else {
    pilot.Wait(25);
    Beat("backstory");
  }
  WaitForScene(pilot, kPlayScene, 20);
}

// There is no choice of character on this way, so the play scene must follow within 5 seconds of
// the press.
void Playthrough::Continue() {
  PassHomePage();
  pilot.Press(DifficultyFrame::Instance->ContinueBtn->Object());
  WaitForScene(pilot, kPlayScene, 5);
}

}  // namespace Quorvale
