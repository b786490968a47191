// The real play scene, as a fixture for every test that needs it.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/PlaySceneManager.h"
#include "support/Harness.h"

namespace Quorvale {

class Hospital : public testing::Test {
 protected:
  explicit Hospital(const Harness::Options& options = {.frameTime = 1.0F / 30}) : game(options) {}

  void Begin(std::string_view checkpoint) {
    Service<Preferences>().SetString(SavedProgress::kCheckpointKey, checkpoint);
    Service<Preferences>().SetString("NeedToShowInstructions", "no");
    game.Load("PlayScene");
    game.Step();
  }

  // At the checkpoint and in control, with Pari and the vent prank out of the way.
  void Resume() {
    Begin("CheckPoint_1");
    ASSERT_TRUE(game.RunUntil([] { return Director().CurrentObjective == 5; }, 2));
    game.Find("Pari").SetActive(false);
    game.Find("Vent prank").SetActive(false);
  }

  static PlaySceneManager& Director() { return *PlaySceneManager::Instance; }
  static SceneObject& Player() { return HeroPlayerScript::Instance->Object(); }
  static SceneObject& View() { return TouchpadFPSLook::Instance->Object(); }
  Vec3 Mark(std::string_view name) { return game.Find(name).Position(); }

  Harness game;
};

}  // namespace Quorvale
