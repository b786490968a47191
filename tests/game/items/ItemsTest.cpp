/*
 * Sets one or a few items before the eye and checks what the scans offer, how the bag fills,
 * turns, uses and drops, how an outline pulses and how a watched sheet is let go. The helpers
 * return YAML entries that are joined and handed to PlayerFixture, which builds the scene round
 * them. The tests then look, tap keys or call the items, let game time pass, and read the prompt,
 * the bag or the HUD.
 */
#include <fmt/core.h>

#include "engine/render/ModelRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/ItemScans.h"
#include "game/items/OutlineQuorvale.h"
#include "game/items/UniversalItemScript.h"
#include "game/player/PlayerFixture.h"
#include "game/scares/JustSeeThis.h"
#include "game/ui/SubtitlesController.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

// Level with the eye, which looks along +Z. A kit is offered from nearer than 2.3 m, up to 32° off
// the middle of the view.
std::string Kit(const std::string& name, float x, float z, float y = 1.6F) {
  // The leading newline and indent make the text a list entry of its own, so several can be joined
  // with a plus.
  return fmt::format("\n      - {{name: {}, prefab: items/medical-kit, position: [{}, {}, {}]}}",
                     name, x, y, z);
}

// Keeps the kit 2 m away whatever the angle, so that the angle alone decides. For 31 degrees that
// gives x = 1.03 and z = 1.71.
std::string KitOffMiddle(const std::string& name, float degrees) {
  constexpr float kRange = 2;
  return Kit(name, kRange * std::sin(glm::radians(degrees)),
             kRange * std::cos(glm::radians(degrees)));
}

// A locker is offered when it faces the eye to within 85°.
std::string Locker(const std::string& name, float yaw) {
  // The eye looks along +Z, so a yaw of 180 faces it squarely. Allowing for the 0.2 m between
  // their heights, a yaw of 97 is about 83 degrees off the eye and 93 about 87, one on either side
  // of the limit.
  return fmt::format(
      "\n      - {{name: {}, prefab: items/locker, position: [0, 1.4, 1.5], rotation: [0, {}, 0]}}",
      name, yaw);
}

TEST(ItemScanTest, OffersWhatIsInViewUnlessAnEarlierItemIsNearer) {
  // The extra centimetre of height in "At the range" takes it just past 2.3 m. The order of the
  // entries matters too: "Behind", listed first and only 1 m away, keeps "Ahead" from being
  // offered though it is out of view itself, while "Near", listed second, does not take the offer
  // from "Ahead".
  const struct {
    std::string objects;
    const char* offered;
  } cases[] = {
      {Kit("Ahead", 0, 2), "Ahead"},
      {Kit("Near enough", 0, 2.28F), "Near enough"},
      {Kit("At the range", 0, 2.3F, 1.61F), ""},
      {Kit("Far", 0, 2.32F), ""},
      {KitOffMiddle("Inside the cone", 31), "Inside the cone"},
      {KitOffMiddle("Outside the cone", 33), ""},
      {Kit("Aside", 1, 1), ""},
      {Kit("Ahead", 0, 2) + Kit("Near", 0.3F, 1), "Ahead"},
      {Kit("Behind", 0, -1) + Kit("Ahead", 0, 2), ""},
      {Locker("Front", 180), "Front"},
      {Locker("Turned away", 97), "Turned away"},
      {Locker("Turned further", 93), ""},
      {Locker("Back", 0), ""},
  };
  for (const auto& [objects, offered] : cases) {
    EXPECT_EQ(PlayerFixture(objects).Offer(), offered) << objects;
  }
}

TEST(ItemScanTest, AnItemUsedOnceIsOfferedNoMoreUnlessItMayBeUsedAgain) {
  // The two devices differ in nothing but the prompt, so the prompt decides whether a used one is
  // offered again.
  for (const auto& [prompt, offeredAgain] : {std::pair{"cabinet", false}, {"keypad", true}}) {
    PlayerFixture play(fmt::format(R"(
      - name: Device
        prefab: level/device
        with: {{model: keypad, prompt: {}}}
        position: [0, 1.6, 1.2]
        rotation: [0, 180, 0]
        InteractCalling: {{isAvailable: true}})",
                                   prompt));
    play.LookAtAndUse("Device");
    EXPECT_EQ(play.Offer(), offeredAgain ? "Device" : "") << prompt;
  }
}

TEST(ItemScanTest, SkipsAnItemThatHasBeenDestroyed) {
  // The first kit stands nearer and behind, where a living one would keep the second from being
  // offered.
  PlayerFixture play(Kit("Gone", 0, -1) + Kit("Ahead", 0, 2));
  play.game.Find("Gone").Destroy();
  EXPECT_EQ(play.Offer(), "Ahead");
}

TEST(ItemScanTest, ThePromptStandsDownWhilePanelsHoldThePlayer) {
  PlayerFixture play(Kit("Ahead", 0, 2));
  const SceneObject& prompt = *play.game.Get<InteractablePanelUI>("Prompt").container;
  ASSERT_EQ(play.Offer(), "Ahead");

  PlayerFixture::Hud().CanInteract = false;  // as a keypad or a scripted scene has it
  // The prompt needs a moment of game time to notice the flag.
  play.pilot.Wait(0.1F);
  EXPECT_FALSE(prompt.ActiveSelf());
  EXPECT_EQ(play.Offer(), "");
  PlayerFixture::Hud().CanInteract = true;
  EXPECT_EQ(play.Offer(), "Ahead");
  EXPECT_TRUE(prompt.ActiveSelf());
}

TEST(ItemScanTest, OffersNothingUntilTheCameraHasStarted) {
  // A bare harness with no player in it, though the kit stands where a player's eye would have it
  // offered.
  Harness game;
  game.LoadYaml(R"(
      - include: core
      - {name: Item scans, PickableItemsHandler: {}, InteractableItemsHandler: {}})" +
                Kit("Ahead", 0, 2));
  game.RunFor(2.1F);
  EXPECT_FALSE(game.Get<PickableItemsHandler>("Item scans").nearestItemTransform);
}

TEST(BagTest, AFullBagLeavesTheItemOnOfferAndTheRingWrapsRound) {
  std::string objects = Kit("Ninth", 0, 1.5F);
  // These lie far out of range, so the ninth kit is the only one that can be offered.
  for (int i = 0; i < InventoryManager::kCapacity; ++i) objects += Kit(std::to_string(i), 9, 9);
  PlayerFixture play(objects);
  InventoryManager& bag = PlayerFixture::Bag();
  for (int i = 0; i < InventoryManager::kCapacity; ++i) {
    play.game.Get<UniversalItemScript>(std::to_string(i)).CollectItem();
  }
  // A kit in the bag is shrunk to a fifteenth of its size.
  EXPECT_NEAR(play.game.Find("0").LocalScale().x, 1.0F / 15, 1e-5F);
  int picks = 0;
  int uses = 0;
  // Added after the bag was filled, so the count covers the ninth kit alone.
  QuorvaleGameEvents::OnPickableItemPicked.Add(&bag, [&] { ++picks; });
  QuorvaleGameEvents::OnPickableItemUse.Add(&bag, [&](ItemType /*type*/) { ++uses; });
  const UIManager& ui = *UIManager::Instance;
  const auto said = [&] { return ui.PlayerDialog->Object().GetInChildren<Text>()->text; };
  auto& ninth = play.game.Get<UniversalItemScript>("Ninth");
  // Being unneeded is answered before the lack of room is, which is why the bag is already full
  // here.
  ninth.IsNeeded = false;
  play.LookAtAndUse("Ninth");
  EXPECT_EQ(said(), ui.subtitlesController->GetSubtitleText(SubtitleType::DontNeedItNow));
  ninth.IsNeeded = true;
  play.LookAtAndUse("Ninth");
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(said(), ui.subtitlesController->GetSubtitleText(SubtitleType::NoSpaceInBag));
  EXPECT_EQ(play.Offer(), "Ninth");

  play.game.Tap(Key::I);
  play.game.Tap(Key::A);
  // One step back from the first of eight items comes round to the last, index 7.
  EXPECT_EQ(bag.CurrentItemIndex, 7);
  // The front is where slot 0 lies in the bag before the ring turns. Item 7 stands there now, so
  // the ring itself has turned.
  EXPECT_LT(Distance(play.game.Find("7").Position(),
                     play.game.Find("Bag").ToWorld(bag.Slots[0]->LocalPosition())),
            1e-3F);
  const SceneObject& front = play.game.Find("7");
  const Quat facing = front.LocalRotation();
  play.game.RunFor(1);
  EXPECT_NEAR(AngleBetween(front.LocalRotation(), facing), 50, 1) << "the item in front turns";
  play.game.Tap(Key::E);
  EXPECT_TRUE(bag.isInventoryOpened) << "a kit is refused at full health";
  EXPECT_EQ(uses, 1) << "and the use reported all the same";
  play.game.Tap(Key::I);

  // Opened again, it starts from the first item, unturned. With seven the ring wraps no more.
  play.game.Tap(Key::I);
  EXPECT_EQ(bag.CurrentItemIndex, 0);
  EXPECT_LT(AngleBetween(bag.SlotContainer->LocalRotation(), Quat()), 1e-3F);
  play.game.Tap(Key::I);
  // Unlike the key, this call takes a kit even at full health, which leaves seven.
  ASSERT_TRUE(bag.Use_Item_if_has(ItemType::MedKit));
  EXPECT_EQ(uses, 2);
  play.game.Tap(Key::I);
  play.game.Tap(Key::A);
  EXPECT_EQ(bag.CurrentItemIndex, 0);
  // Eight taps against seven items: the first six reach index 6, the last one, and the other two
  // change nothing.
  for (int step = 0; step < InventoryManager::kCapacity; ++step) play.game.Tap(Key::D);
  EXPECT_EQ(bag.CurrentItemIndex, InventoryManager::kCapacity - 2);
  play.game.Tap(Key::I);

  // The slot freed by the used kit lets in the item refused earlier.
  play.LookAtAndUse("Ninth");
  EXPECT_EQ(picks, 1);
}

TEST(BagTest, UseActsByTheTypeOfTheItemInFront) {
  const struct {
    const char* data;
    const char* use;  // The Use button's label, or nothing if it is hidden.
    bool bagStaysOpen, itemStays;
  } cases[] = {
      {"video-tape", "", true, true},     {"lever-handle", "", true, true},
      {"report-pad", "View", true, true}, {"medical-kit", "Use", false, false},
      {"bat", "Use", false, true},
  };
  for (const auto& [data, use, bagStaysOpen, itemStays] : cases) {
    PlayerFixture play(fmt::format(R"(
      - name: Thing
        prefab: items/bag-item
        with: {{model: medical_kit, data: {}, label: Thing}}
        UniversalItemScript: {{IsNeeded: true}})",
                                   data));
    const GameCanvas& hud = PlayerFixture::Hud();
    InventoryManager& bag = PlayerFixture::Bag();
    // At full health the kit would be refused and the bag would stay open.
    PlayerFixture::Hero().Health = 50;
    int uses = 0;
    QuorvaleGameEvents::OnPickableItemUse.Add(&bag, [&](ItemType /*type*/) { ++uses; });
    play.game.Get<UniversalItemScript>("Thing").CollectItem();
    const ItemType type = bag.ItemsInInventory.at(0)->ItemData().itemType;
    play.game.Tap(Key::I);
    const SceneObject& button = *hud.Button_Inventory_Use;
    // A hidden button reads as an empty label, to match the table.
    EXPECT_EQ(button.ActiveSelf() ? button.GetInChildren<Text>()->text : "", use) << data;
    play.game.Tap(Key::E);
    EXPECT_EQ(bag.isInventoryOpened, bagStaysOpen) << data;
    EXPECT_EQ(bag.HasItem(type), itemStays) << data;
    EXPECT_EQ(hud.See_Inventory_Image->ActiveSelf(), type == ItemType::ReportPad) << data;
    // With the button hidden the key does nothing, so no use is reported.
    EXPECT_EQ(uses, *use == '\0' ? 0 : 1) << data;
  }
}

// The wall is 0.2 m thick about z = 0.5, so its near face is at 0.4 and the kit must come to rest
// short of that. Using it again afterwards shows that it can still be reached.
TEST(BagTest, AnItemDroppedAgainstAWallStaysOnThisSideOfIt) {
  PlayerFixture play(Kit("Kit", 9, 9) + R"(
      - {name: Wall, position: [0, 1.5, 0.5], BoxCollider: {size: [9, 3, 0.2]}})");
  play.game.Get<UniversalItemScript>("Kit").CollectItem();
  play.game.Tap(Key::I);
  play.game.Tap(Key::G);
  EXPECT_LT(play.game.Find("Kit").Position().z, 0.3F);
  play.LookAtAndUse("Kit");
}

TEST(GlowTest, PulsesAfreshEachTimeAndEndsWhenSwitchedOff) {
  PlayerFixture play(Kit("Kit", 9, 9));
  auto& item = play.game.Get<UniversalItemScript>("Kit");
  const auto& outline = item.BlinkRenderer()->outline;
  // The second round must begin at width 1 again, not where the first one ended.
  for (int round = 0; round < 2; ++round) {
    item.SetCanAccess(true);
    EXPECT_EQ(outline.value().width, 1);
    play.game.RunFor(1);
    EXPECT_NEAR(outline.value().width, static_cast<float>(item.ItemData().outlineThickness), 0.1F);
    item.SetCanAccess(false);
    play.game.RunFor(0.3F);
    EXPECT_FALSE(outline);
  }

  // How the outline meets the depth of the scene, by mode, while it does not pulse.
  auto& glow = *Ref(item.BlinkRenderer()->Object().Get<OutlineQuorvale>());
  using Mode = OutlineQuorvale::Mode;
  using enum DepthTest;
  // In the first three modes the mask ignores depth and only the fill's test differs; in the two
  // silhouette modes the mask is held to the scene's depth. SilhouetteOnly has a width of 0
  // despite the 3 set below.
  const struct {
    Mode mode;
    DepthTest mask, fill;
    float width;
  } modes[] = {{Mode::OutlineAll, Always, Always, 3},
               {Mode::OutlineVisible, Always, LessOrEqual, 3},
               {Mode::OutlineHidden, Always, Greater, 3},
               {Mode::OutlineAndSilhouette, LessOrEqual, Always, 3},
               {Mode::SilhouetteOnly, LessOrEqual, Greater, 0}};
  glow.OutlineWidth() = 3;
  glow.SetEnabled(true);
  for (const auto& [mode, mask, fill, width] : modes) {
    glow.OutlineMode() = mode;
    // A changed mode reaches the renderer's outline with the next frame.
    play.game.Step();
    EXPECT_EQ(outline.value().maskTest, mask) << static_cast<int>(mode);
    EXPECT_EQ(outline.value().fillTest, fill) << static_cast<int>(mode);
    EXPECT_EQ(outline.value().width, width) << static_cast<int>(mode);
  }
  glow.SetEnabled(false);

  // Taking the access away leaves the item needed all the same.
  item.IsNeeded = false;
  item.SetCanAccess(false);
  EXPECT_TRUE(item.IsNeeded);

  // A request that could not be met is remembered all the same.
  item.isBlinkEffect = false;
  item.ShowHideBlinking(true);
  item.isBlinkEffect = true;
  // This repeats the request made while blinking was off. As that one was remembered, the repeat
  // counts as no change and starts no glow.
  item.ShowHideBlinking(true);
  EXPECT_FALSE(outline);
}

TEST(JustSeeThisTest, AFailureMakesThePlayerLetGo) {
  PlayerFixture play("\n      - {name: Sheet, prefab: items/paper, with: {model: note}}");
  auto& sheet = play.game.Get<JustSeeThis>("Sheet");
  sheet.OnClick();
  // Half a second in, the sheet is being watched when the game ends.
  play.game.RunFor(0.5F);
  UIManager::Instance->OnGameFinishEvent.Raise();
  play.game.RunFor(1.1F);
  EXPECT_FALSE(sheet.isWatching);
  // The sheet was given no position, so its model belongs at the origin.
  EXPECT_LT(Distance(play.game.Find("Sheet/Model").Position(), {}), 1e-3F);

  // The test puts back this one flag; whatever else InControl asks for must have been restored by
  // letting go.
  PlayerFixture::Look().isStickToController = true;
  EXPECT_TRUE(Pilot::InControl());
}

}  // namespace
}  // namespace Quorvale
