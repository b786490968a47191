/*
 * Checks the hospital's items where they really stand. The first test loads the building with its
 * items and carries the eye round each one until the prompt offers it. The second works a locker
 * and a medicine through the Hospital fixture and follows the effects into the director's events,
 * the HUD and the blood pressure.
 */
#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "game/items/HideSpotInteractable.h"
#include "game/items/InteractablePanelUI.h"
#include "game/items/ItemBase.h"
#include "game/items/UniversalItemScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/HeartBeatsMan.h"
#include "support/Hospital.h"
#include "support/Pilot.h"

namespace Quorvale {
namespace {

// The scans cast no ray and let one item hide another, so only the placing can make these true.
TEST(HospitalItemsTest, EachItemIsOfferedFromSomewhereOnItsOwnFloor) {
  // Coarse frames keep the long sweep short: each wait of 1.25 s below is five frames.
  Harness game({.frameTime = 0.25F});
  game.LoadYaml(R"(
    - include: kit/basics
    - include: play/building
    - include: play/navigation
    - {name: Player start, prefab: player/player, at: Wake-up spot}
    - include: play/items
    - include: play/curios
    - include: play/hiding
  )");
  for (const char* name : {"Respawn clue", "Respawn medicine 1", "Respawn medicine 2"}) {
    game.Find(name).SetActive(true);
  }
  game.RunFor(2);
  HeroPlayerScript::Instance->DeactivatePlayer();
  TouchpadFPSLook::Instance->isStickToController = false;
  SceneObject& eye = TouchpadFPSLook::Instance->Object();
  // A reference, so it shows the prompt's present choice at every later comparison.
  const auto& offered = game.Get<InteractablePanelUI>("Prompt").currentItemTransform;

  const auto items = game.world.Root().GetAllInChildren<ItemBase>();
  // Without this an empty list would pass the loop unseen.
  ASSERT_GT(items.size(), 30U);
  for (const Ref<ItemBase>& item : items) {
    item->isAvailable = true;
    const Vec3 place = item->Object().Position();
    bool found = false;
    // Tries up to eight directions, beginning straight in front of the item, and stops at the
    // first that works.
    for (float turn = 0; turn < 360 && !found; turn += 45) {
      // One metre out and one metre down, so an item at 1.4 m is sampled from 0.4 m. With a reach
      // of 1.2 m that finds the floor beneath it, and the eye then goes 1.6 m above that floor.
      const Vec3 near = place + Euler(0, turn, 0) * item->Object().Forward() - kUp;
      const auto floor = Service<Navigation>().Sample(near, 1.2F);
      if (!floor) continue;
      eye.SetPosition(*floor + kUp * 1.6F);
      eye.LookAt(place);
      game.RunFor(1.25F);
      found = offered == &item->Object();
    }
    EXPECT_TRUE(found) << item->Label();
  }
}

class HospitalItems : public Hospital {};

TEST_F(HospitalItems, HidingAndTheBagsMedicineReachTheStory) {
  Resume();
  auto& locker = game.Get<HideSpotInteractable>("Store locker");
  Referent listener;
  std::string heard;
  for (const auto& [event, word] : {std::pair{&locker.OnHide, "in "},
                                    {&locker.OnUnHide, "out "},
                                    {&Director().OnPlayerHide, "hidden "},
                                    {&Director().OnPlayerUnHide, "seen "}}) {
    // The word is copied because the loop's pair is gone by the time the event is raised.
    event->Add(&listener, [&heard, word = word] { heard += word; });
  }
  GameCanvas& hud = *GameCanvas::Instance;
  // Put up beforehand so that hiding has a warning to take down.
  hud.ShowWarningPanel("Run");
  locker.Hide();
  EXPECT_FALSE(hud.Panel_WarningPanel->ActiveSelf());
  EXPECT_FALSE(hud.CanInteract);
  EXPECT_EQ(heard, "in hidden ");
  game.RunFor(0.3F);
  // The same call lets the player out again, and the locker's own event comes before the
  // director's both ways.
  locker.Hide();
  EXPECT_EQ(heard, "in hidden out seen ");
  EXPECT_TRUE(hud.CanInteract);

  // Starting from very low, only a medicine that took effect can bring the state to normal.
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kVeryLow);
  auto& medicine = game.Get<UniversalItemScript>("Respawn medicine 1");
  medicine.Object().SetActive(true);
  medicine.CollectItem();
  Pilot(game).UseFromBag(ItemType::BPMedicine);
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kNormal);
}

}  // namespace
}  // namespace Quorvale
