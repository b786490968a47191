/*
 * Exercises the testing tools as a user would, by typing console commands and tapping the screen,
 * and reads the results from the game's own components. The fixture turns the testing option on
 * before a scene is loaded, and the test for ordinary players turns it off again before its load.
 * Tests that need the story's objects begin with Resume; the others use LoadToolsAlone, where
 * commands find nobody to act on.
 */
#include <gmock/gmock.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/LaunchOptions.h"
#include "game/enemies/DoctorStateManager.h"
#include "game/enemies/PariStateManager.h"
#include "game/level/Door.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using testing::HasSubstr;

class TestingToolsTest : public Hospital {
 protected:
  TestingToolsTest() { Service<LaunchOptions>().testing = true; }

  void LoadToolsAlone() {
    game.LoadYaml("[{include: core}, {name: Player camera, Camera: {}}, {include: play/testing}]");
    game.Step(2);
  }

  // Backquote opens the console, Enter sends the text and Escape leaves, so the game has its keys
  // back after each command and calls can follow one another.
  void Type(std::string_view command) {
    game.Tap(Key::Backquote);
    game.input.FeedText(command);
    game.Tap(Key::Enter);
    game.Tap(Key::Escape);
  }

  const std::string& Transcript() { return game.Get<Text>("Transcript").text; }
};

TEST_F(TestingToolsTest, EveryCommandWorksWhenTypedIntoThePlayScene) {
  Resume();
  Type("SetDoctorDisable");
  EXPECT_THAT(Transcript(), HasSubstr("There is no DoctorStateManager"));

  // Both enemies must be active before their static instances are dereferenced below; until then
  // the command could merely report that there is no Doctor.
  game.Find("Doctor").SetActive(true);
  game.Find("Pari").SetActive(true);
  const DoctorStateManager& doctor = *DoctorStateManager::instance;
  const struct {
    const char* off;
    const char* on;
    // A reference to the component's own flag, so that it shows the new value after each command.
    const bool& flag;
  } switches[] = {
      {"SetPariDisable", "SetPariEnable", PariStateManager::instance->enablePari},
      {"SetDoctorDisable", "SetDoctorEnable", doctor.enbaleDoctor},
      {"UnhidePlayer", " hideplayer ", doctor.isPlayerHidden},
      {"DoorsForceOff", "DoorsForceOn", game.Get<Door>("Store door").ForceAccess},
  };
  for (const auto& each : switches) {
    Type(each.on);
    EXPECT_TRUE(each.flag) << each.on;
    Type(each.off);
    EXPECT_FALSE(each.flag) << each.off;
  }

  Type("SetPlayerPostion");
  game.RunFor(1);
  EXPECT_LT(Distance(Player().LocalPosition(), {-8, 0, 3}), 0.2F);
  EXPECT_EQ(Time::Scale(), 1) << "Escape only leaves the console";
}

TEST_F(TestingToolsTest, TheGameHearsNoKeysWhileOneIsTyping) {
  Resume();
  const Vec3 before = Flattened(Player().Position());
  game.Tap(Key::Backquote);
  game.input.FeedKey(Key::W, true);
  game.RunFor(0.5F);
  EXPECT_LT(Distance(Flattened(Player().Position()), before), 0.01F);
  // W stays down throughout, so leaving the console is enough to make the held key move the
  // player.
  game.Tap(Key::Escape);
  game.RunFor(0.5F);
  EXPECT_GT(Distance(Flattened(Player().Position()), before), 0.5F);
}

TEST_F(TestingToolsTest, TheConsoleExplainsWhatItCannotDo) {
  LoadToolsAlone();
  Type("fly");
  EXPECT_THAT(Transcript(), HasSubstr("Unknown command \"fly\""));
  Type("SetPlayerPostion");
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("HeroPlayerScript Instance is null!"));
  Type("help");
  for (const char* line :
       {"SetPariEnable: set pari states", "SetPariDisable: set pari states",
        "SetDoctorEnable: set doctor states", "SetDoctorDisable: set doctor states",
        "SetPlayerPostion: set player postion in coridor", "HidePlayer: hide player \n",
        "UnhidePlayer: Un Hide Player", "DoorsForceOn: Force access all door active",
        "DoorsForceOff: Force Access All Door deactive"}) {
    EXPECT_THAT(Transcript(), HasSubstr(line));
  }
}

TEST_F(TestingToolsTest, TheHiddenSwitchCountsBurstsOfTaps) {
  LoadToolsAlone();
  Window::EnsureOffscreen();
  game.input.FeedScreenSize({320, 180});
  int screenshots = 0;
  Button& camera = game.Get<Button>("Screenshot button");
  camera.OnClick.Add(&camera, [&] { ++screenshots; });
  // The rows run in order, each from the state the last one left, and screenshots is a running
  // total. Three quick taps show the console, two take a picture, four change nothing, three at
  // gaps of 0.42 seconds hide the console, and three at 0.6 leave it hidden.
  const struct {
    int taps;
    float gap;
    bool consoleShown;
    int screenshots;
  } bursts[] = {{3, 0.3F, false, 0}, {3, 0, true, 0},      {2, 0, true, 1},
                {4, 0, true, 1},     {3, 0.42F, false, 1}, {3, 0.6F, false, 1}};
  for (const auto& burst : bursts) {
    for (int tap = 0; tap < burst.taps; ++tap) {
      game.TapAt(Service<Ui>().CenterOf(game.Find("Hidden switch")));
      game.RunFor(burst.gap);
    }
    // The pause ends the burst, so that the next row's taps are counted afresh.
    game.RunFor(0.6F);
    EXPECT_EQ(game.Find("Debug console").Active(), burst.consoleShown) << burst.taps << " taps";
    EXPECT_EQ(screenshots, burst.screenshots) << burst.taps << " taps";
  }
  EXPECT_EQ(ListFiles(Service<Device>().dataFolder, ".jpg").size(), 1);
}

TEST_F(TestingToolsTest, APlayerCanReachNoneOfThem) {
  Service<LaunchOptions>().testing = false;
  LoadToolsAlone();
  game.Tap(Key::Backquote);
  EXPECT_FALSE(game.input.typing);
  for (const auto& tool : game.Find("Testing tools").Children())
    EXPECT_FALSE(tool->Active()) << tool->name;
}

TEST_F(TestingToolsTest, TheWaypointDoctorsSwitchAndWeaponWorkWithTheStory) {
  Resume();
  PlaySceneManager& director = Director();
  director.Object().name = "Play Manager";
  const int lives = director.totaLifes;
  const Prefab trap{PlanObjects(Data::Parse(R"(
- name: Trap
  EnableDoctor: {Doctor: Blade}
  children: [{name: Blade, SphereCollider: {isTrigger: true}, AudioSource: {}, weapon: {selectedClip: doctor-hit-1}}]
)",
                                            "trap"))
                        .front()};
  Instantiate(trap, Player().Position() + kUp);
  game.RunFor(0.5F);
  // The blade already stands at the player, yet it costs no life while DoctorActive is false.
  EXPECT_EQ(director.totaLifes, lives);

  director.Objective6Man.DoctorActive = true;
  game.RunFor(0.5F);
  // Once the flag is up a life is lost, and just one, though the blade stays there for half a
  // second.
  EXPECT_EQ(director.totaLifes, lives - 1);
}

}  // namespace
}  // namespace Quorvale
