// The real player and HUD on a bare floor, with whatever a test adds.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/items/InteractablePanelUI.h"
#include "game/items/InventoryManager.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "support/Pilot.h"

namespace Quorvale {

struct PlayerFixture {
  // `objects` is a scene's list, indented as the one below.
  explicit PlayerFixture(const std::string& objects = {}, bool touch = false)
      : game({.frameTime = 1.0F / 30, .touch = touch}) {
    Service<Preferences>().SetString("NeedToShowInstructions", "no");
    game.LoadYaml(R"(
      - include: kit/basics
      - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
      - {name: Player start, prefab: player/player})" +
                  objects);
    pilot.Wait(0.5F);
  }

  static HeroPlayerScript& Hero() { return *HeroPlayerScript::Instance; }
  static TouchpadFPSLook& Look() { return *TouchpadFPSLook::Instance; }
  static GameCanvas& Hud() { return *GameCanvas::Instance; }
  static InventoryManager& Bag() { return *InventoryManager::Instance; }

  // The name of what the prompt offers once the scans have looked again, or nothing.
  std::string Offer() {
    pilot.Wait(2.1F);
    const auto& item = game.Get<InteractablePanelUI>("Prompt").currentItemTransform;
    return item ? item->name : "";
  }

  void LookAtAndUse(const std::string& name) {
    pilot.Face(game.Find(name).Position());
    ASSERT_EQ(Offer(), name);
    Press("Prompt button");
  }

  void Press(std::string_view control) { pilot.Press(game.Find(control)); }

  Harness game;
  Pilot pilot{game};
};

}  // namespace Quorvale
