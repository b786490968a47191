/*
 * Loads the kit's wing at thirty frames a second and works its doors, containers, lights, padlock,
 * boxes, demons and pause panel, mostly by calling their scripts directly. Delays are pinned from
 * both sides: the game runs to just short of the moment, then just past it, as with 0.9 s and
 * another 0.2 s for a rest of one second. KitTest holds the running game and the helpers that
 * place the hero or a demon. The last test starts at the main menu instead and reaches the wing
 * through its loading panel.
 */
#include <ranges>

#include "engine/audio/Audio.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/items/ItemBase.h"
#include "game/kit/Containers.h"
#include "game/kit/DemonScript.h"
#include "game/kit/DoorScript.h"
#include "game/kit/EnemySpawnerScript.h"
#include "game/kit/Flickers.h"
#include "game/kit/LadderScript.h"
#include "game/kit/LockManager.h"
#include "game/kit/NoteScript.h"
#include "game/kit/SaverScript.h"
#include "game/kit/ShakableObject.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/PlayerFixture.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {
namespace {

// The wing itself; the playtest's route covers the way through it.
class KitTest : public testing::Test {
 protected:
  KitTest() {
    game_.Load("KitScene");
    game_.RunFor(1.1F);
  }

  static HeroPlayerScript& Hero() { return *HeroPlayerScript::Instance; }

  // The offset is in the place's own frame, so the default puts the hero a metre in front of it,
  // whichever way it faces. The short run afterwards lets triggers notice him.
  void StandAt(std::string_view place, const Vec3& offset = kForward) {
    Hero().Object().SetPosition(Flattened(game_.Find(place).ToWorld(offset)));
    game_.RunFor(0.2F);
  }

  // Moves the hero to a known point and puts the demon that many metres to his left. No frame has
  // run for the demon on return, so its fields still hold what it was made with.
  DemonScript& SpawnDemon(float distance) {
    StandAt("Demon point 1", {});
    const Vec3 place = Hero().Object().Position() - kRight * distance;
    return *Instantiate(*LoadAsset<Prefab>("kit/demon"), place).Get<DemonScript>();
  }

  // Must stay ahead of the pilot, which is built from it.
  Harness game_{{.frameTime = 1.0F / 30}};
  Pilot pilot_{game_};
};

TEST_F(KitTest, PairedDoorsMoveTogetherAndRestBetweenTries) {
  auto& left = game_.Get<DoorScript>("Workshop left door/Leaf");
  auto& right = game_.Get<DoorScript>("Workshop right door/Leaf");
  left.TryToOpen();
  // Comes within the rest that the first try began, or it would have shut both doors again.
  right.TryToOpen();
  EXPECT_TRUE(left.isOpened && right.isOpened);
  game_.RunFor(1.1F);
  EXPECT_LT(AngleBetween(left.Object().Right(), right.Object().Right()), 10) << "both swing inward";

  // Either door works the pair: the left one opened it and the right one closes it.
  right.TryToOpen();
  EXPECT_FALSE(left.isOpened || right.isOpened);
  game_.RunFor(0.9F);
  left.TryToOpen();
  EXPECT_FALSE(left.isOpened || right.isOpened) << "a second between tries";
  game_.RunFor(0.2F);
  left.TryToOpen();
  EXPECT_TRUE(left.isOpened && right.isOpened);
}

// The search for a partner reaches from a door's hinge to the nearest part of another leaf.
TEST_F(KitTest, DoorsPairWithinFourMetresOfTheOthersLeaf) {
  const Prefab& prefab = *LoadAsset<Prefab>("kit/door");
  // The leaf is 1.1 m wide about a centre 0.53 m from the hinge, so it starts at -0.02. Taking
  // that off puts the second hinge at 3.97 m for a gap of 3.95 m.
  const float leafStart = 0.53F - 1.1F / 2;
  float away = 100;  // Each pair far from the wing and from the last.
  for (const auto& [apart, paired] : {std::pair{3.95F, true}, {4.05F, false}}) {
    const Vec3 hinge{away += 50, 0, 100};
    auto& tried = *Instantiate(prefab, hinge).GetInChildren<DoorScript>();
    auto& other =
        *Instantiate(prefab, hinge + kRight * (apart - leafStart)).GetInChildren<DoorScript>();
    // Gives the new doors a frame before one of them looks for its partner.
    game_.Step();
    tried.TryToOpen();
    EXPECT_TRUE(tried.isOpened);
    EXPECT_EQ(other.isOpened, paired) << apart;
  }
}

TEST_F(KitTest, ALockedDoorTellsNoKeyFromTheWrongOne) {
  auto& door = game_.Get<DoorScript>("Ward door/Leaf");
  const auto& wobble = game_.Get<ShakableObject>("Ward door/Leaf");
  const Text& warning = *GameCanvas::Instance->Panel_WarningPanel->GetInChildren<Text>();
  door.TryToOpen();
  EXPECT_EQ(warning.text, "Locked. Find the key!");
  // The sign changes as the door wobbles, so only the size is compared.
  EXPECT_FLOAT_EQ(std::abs(wobble.amount), 0.1F);
  game_.Step();
  EXPECT_FLOAT_EQ(std::abs(wobble.amount), 0.1F * 0.975F) << "the wobble dies away";

  // Any number but the door's own makes a wrong key, and a wrong key stays in the hand.
  Hero().Take_Key_OnHand(door.KeyID_ToOpen + 1);
  // Waits out the second between tries, or the next one would go unanswered.
  game_.RunFor(1.1F);
  door.TryToOpen();
  EXPECT_EQ(warning.text, "Wrong Key!");
  EXPECT_TRUE(door.isLocked && Hero().Hand_Key->Active());

  Hero().Take_Key_OnHand(door.KeyID_ToOpen);
  game_.RunFor(1.1F);
  door.TryToOpen();
  // The key is spent and the lock undone at once, though the leaf moves later.
  EXPECT_FALSE(door.isLocked || Hero().Hand_Key->Active());
  game_.RunFor(0.4F);
  EXPECT_FALSE(door.isOpened);
  game_.RunFor(0.2F);
  EXPECT_TRUE(door.isOpened) << "half a second after the key turns";
}

TEST_F(KitTest, ADrawerAsksForItsKeyAndClosesOnEveryTap) {
  auto& drawer = game_.Get<DrawerScript>("Drawer");
  const Text& warning = *GameCanvas::Instance->Panel_WarningPanel->GetInChildren<Text>();
  const auto& key = *game_.Find("Ward key").Get<Collider>();
  drawer.Interact();
  EXPECT_EQ(warning.text, "Locked! Find the key.");

  Hero().Take_Key_OnHand(drawer.KeyID_ToOpen);
  game_.RunFor(1.1F);
  drawer.Interact();
  // Unlike the door, the drawer unlocks and opens on the same tap.
  EXPECT_TRUE(drawer.isOpened && !drawer.isLocked);
  game_.RunFor(0.9F);
  EXPECT_FALSE(key.Enabled());
  game_.RunFor(0.2F);
  EXPECT_TRUE(key.Enabled()) << "within reach once the drawer is out";
  // It opened 1.1 s ago, so the first tap closes it and the second may open it. The third closes
  // it, and the fourth is refused because it opened only a moment before.
  for (const bool opened : {false, true, false, false}) {
    drawer.Interact();
    EXPECT_EQ(drawer.isOpened, opened) << "it closes at once, and opens a second after it last did";
  }
}

TEST_F(KitTest, ANoteShowsOnceAndComesBackWhenClosedAndACabinetOpensOnce) {
  auto& note = game_.Get<NoteScript>("Note");
  note.Read();
  // Reading again while the note is up changes nothing, and one Hide_Note still puts everything
  // back.
  note.Read();
  EXPECT_TRUE(GameCanvas::Instance->Panel_Note->Active() && note.isReading);
  EXPECT_FALSE(note.meshRenderer->Enabled());
  GameCanvas::Instance->Hide_Note();
  EXPECT_FALSE(note.isReading || GameCanvas::Instance->Panel_Note->Active());
  EXPECT_TRUE(note.meshRenderer->Enabled() && Ref(note.Object().Get<Collider>())->Enabled());

  // Held as a Ref, which turns empty when the script removes itself.
  const Ref<CabinetScript> cabinet = game_.Find("Cabinet").Get<CabinetScript>();
  const auto& bat = *game_.Find("Bat").Get<Collider>();
  cabinet->Open();
  // The second call must neither open it again nor upset the delay already running.
  cabinet->Open();
  game_.RunFor(0.9F);
  EXPECT_TRUE(cabinet && !bat.Enabled());
  game_.RunFor(0.2F);
  EXPECT_TRUE(bat.Enabled());
  EXPECT_FALSE(cabinet) << "its work is done";
}

// Bursts of three to seven blinks, with two to four seconds of steady light before each.
TEST_F(KitTest, AFailingTubeBlinksInBurstsBetweenSpellsOfLight) {
  const Light& glare = game_.Get<Light>("Failing tube/Glare");
  std::vector<std::pair<float, int>> bursts;  // When each began, and its blinks.
  // Set far back so that the first dark frame opens a burst; without that, bursts.back() would be
  // called on an empty list.
  float lastDark = -10;
  bool wasDark = false;
  for (int frame = 0; frame < 30 * 40; ++frame, game_.Step()) {
    const bool dark = glare.intensity == 0;
    // Counts a blink where darkness begins, however many frames it lasts.
    if (dark && !wasDark) {
      // More than a second since the last dark frame means that steady light came between, so a
      // new burst starts and records how long that light lasted.
      if (Time::Now() - lastDark > 1) bursts.emplace_back(Time::Now() - lastDark, 0);
      ++bursts.back().second;
    }
    if (dark) lastDark = Time::Now();
    wasDark = dark;
  }
  ASSERT_GT(bursts.size(), 6);
  // The first burst is left out, since its spell of light was measured from the made-up -10.
  for (const auto& [lit, blinks] : bursts | std::views::drop(1)) {
    // The 0.04 allows for a frame, which lasts 0.033 s.
    EXPECT_GE(lit, 2 - 0.04F);
    EXPECT_LE(lit, 4 + 2 * 0.15F + 0.04F);
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 7);
  }
  // The run may end in the middle of a blink, so a dark frame is let through.
  EXPECT_EQ(glare.intensity == 0 ? 2 : glare.intensity, 2) << "it always comes back as bright";
}

TEST_F(KitTest, AFlickeringBulbFlickersForASecondAndIsLitAfter) {
  auto& bulb = game_.Get<FlickableObject>("Restless bulb/Glare");
  const Light& glare = *bulb.Object().Get<Light>();
  EXPECT_FLOAT_EQ(glare.range, 9 / 1.5F);
  bulb.FlickerNow();
  int darkFrames = 0;
  // 27 frames are 0.9 s, which stays within the second of flickering.
  for (int frame = 0; frame < 27; ++frame, game_.Step()) darkFrames += glare.Enabled() ? 0 : 1;
  EXPECT_GT(darkFrames, 3);
  game_.RunFor(0.6F);  // A last blink may begin just before the second is up.
  for (int frame = 0; frame < 30; ++frame, game_.Step()) ASSERT_TRUE(glare.Enabled()) << frame;
}

TEST_F(KitTest, ThePadlockComparesByTheShorterWayRound) {
  StandAt("Chest");
  auto& dial = game_.Get<LockManager>("Padlock");
  dial.offset = 90;
  float widest = 0;
  // Four seconds give the needle time to reach its turning point, and the tolerance covers its
  // travel within a frame.
  for (int frame = 0; frame < 4 * 30; ++frame, game_.Step()) {
    widest = std::max(widest, std::abs(dial.angle));
  }
  EXPECT_NEAR(widest, 80, 3.5F) << "the needle turns back at 80 degrees either way";

  dial.offset = 0;
  // An item at -5 could as well read as 355. Taken the shorter way, a needle at 15 is 20 degrees
  // off and misses, while one at 10 is 15 degrees off and opens the lock.
  dial.lockItem->SetLocalRotation(Euler(0, 0, -5));
  dial.angle = 15;
  game_.Tap(Key::MouseLeft);
  EXPECT_TRUE(dial.isLocked && dial.selected);

  // Set while the needle is held still by the miss, so it has hardly moved from here when the
  // second tap comes.
  dial.angle = 10;
  game_.RunFor(1.9F);
  EXPECT_TRUE(dial.selected) << "a miss holds the needle for two seconds";
  game_.RunFor(0.2F);
  game_.Tap(Key::MouseLeft);
  EXPECT_TRUE(dial.treasureScript->isOpened);
}

TEST_F(KitTest, SavePointsKeepTheHighestNumber) {
  // The fallback of -1 tells a save that was never made from save point 0.
  const auto saved = [] { return Service<Preferences>().GetInt(SaverScript::kKey, -1); };
  EXPECT_EQ(saved(), -1);
  StandAt("Workshop save point");
  StandAt("Hall save point");
  EXPECT_EQ(saved(), 1);
}

TEST_F(KitTest, ABoxIsCarriedOrShovedAndTheLadderPutInItsPlace) {
  const SceneObject& box = game_.Find("First box");
  const Vec3 start = box.Position();
  StandAt("First box");
  pilot_.Use(game_.Get<ItemBase>("First box"));
  // The hands are full, so the second box must stay where it is, without a parent.
  game_.Get<InteractableItemBase>("Second box").Interact();
  EXPECT_EQ(game_.Find("Second box").Parent(), nullptr) << "one at a time";
  pilot_.WalkTo(game_.Find("Workshop centre").Position());
  // Interacting with the carried box again puts it down, and two seconds let it fall to the floor.
  game_.Get<InteractableItemBase>("First box").Interact();
  game_.RunFor(2);
  EXPECT_GT(Distance(box.Position(), start), 1);
  EXPECT_LT(box.Position().y, 0.3F);

  StandAt("Second box");
  const Vec3 stood = game_.Find("Second box").Position();
  // Walks for a second towards where the box stood at first, not where it is now, so any movement
  // comes from the hero's push.
  for (int frame = 0; frame < 30; ++frame, pilot_.Frame()) pilot_.Move(stood - Pilot::Position());
  EXPECT_GT(Distance(game_.Find("Second box").Position(), stood), 0.3F);

  // Read before the ladder is taken up and put there, so that the comparison below is with the
  // empty place.
  const Vec3 place = game_.Find("Ladder place").Position();
  pilot_.Use(game_.Get<ItemBase>("Ladder/Rung"));
  pilot_.Use(game_.Get<ItemBase>("Ladder place/Rung"));
  EXPECT_TRUE(game_.Get<LadderScript>("Ladder").isPut);
  EXPECT_LT(Distance(game_.Find("Ladder").Position(), place), 1e-3F);
}

TEST_F(KitTest, EachEntranceEffectWaitsForThePlayerAndThenMovesItsObject) {
  for (const char* path : {"Sliding chair/Chair", "Falling box/Box", "Bursting stack/Top box"}) {
    const SceneObject& object = game_.Find(path);
    const Vec3 start = object.Position();
    // Half a second without the player shows that nothing moves by itself.
    game_.RunFor(0.5F);
    EXPECT_EQ(object.Position(), start) << path;
    StandAt(object.Parent()->name, kForward * 2.0F);
    game_.RunFor(2);
    EXPECT_GT(Distance(object.Position(), start), 0.5F) << path;
    // The object must not have dropped through the floor either.
    EXPECT_GT(object.Position().y, -0.01F) << path;
  }
  // The last fired 2.2 s ago, once, and stays ten seconds.
  const Ref<SceneObject> trigger(&game_.Find("Bursting stack/Entrance"));
  // With its collider off the trigger cannot fire a second time while it waits to be removed.
  EXPECT_FALSE(Ref(trigger->Get<BoxCollider>())->Enabled());
  // This brings the time since firing to 9.7 s, and the next run to 10.3 s.
  game_.RunFor(7.5F);
  EXPECT_TRUE(trigger);
  game_.RunFor(0.6F);
  EXPECT_FALSE(trigger);
}

TEST_F(KitTest, ADemonClawsEveryTwoSecondsAsHardAsTheDifficultySays) {
  AdvancedGameManager::Instance->gameType = GameType::DieWhenYourHealthIsRunOut;
  for (const auto& [difficulty, damage] : {std::pair{0, 10}, {1, 20}, {2, 40}}) {
    // Set before the demon is spawned, which takes its strength from the difficulty as it starts.
    AdvancedGameManager::Instance->Difficulty = difficulty;
    // The hero is the same for all three rounds and still bears the last demon's blows.
    Hero().Health = 100;
    DemonScript& demon = SpawnDemon(2.5F);
    ASSERT_TRUE(game_.RunUntil([&] { return demon.currentStatus == BehoviourType::Attacking; }, 5));
    const float swung = Time::Now();
    ASSERT_TRUE(game_.RunUntil([] { return Hero().Health < 100; }, 5)) << difficulty;
    EXPECT_NEAR(Time::Now() - swung, 0.5F, 0.05F) << "the blow lands half a second into the swing";
    // 1.8 s after the first blow there has been no second one; by 2.8 s there has been exactly one
    // more.
    game_.RunFor(1.8F);
    EXPECT_EQ(Hero().Health, 100 - damage);
    game_.RunFor(1);
    EXPECT_EQ(Hero().Health, 100 - 2 * damage);
    // Left alive, it would add its blows to the next round's.
    demon.Object().Destroy();
  }
}

// The difficulty's pace lasts through idling and patrols; a recovery gives back the pace it began
// with.
TEST_F(KitTest, AHardDemonKeepsItsPaceUntilItRecoversFromAHit) {
  AdvancedGameManager::Instance->Difficulty = 2;
  DemonScript& demon = SpawnDemon(20);
  // These are read before the demon's first frame, so they are the values from before the
  // difficulty is applied. On the hardest setting that adds 20 to the health and 0.2 to the speed,
  // and multiplies the chase range by 1.5.
  const float start = demon.agent->speed;
  const float health = demon.health;
  const float range = demon.ChaseRange;
  game_.RunFor(0.2F);
  EXPECT_EQ(demon.health, health + 20);
  EXPECT_EQ(demon.ChaseRange, range * 1.5F);
  // With no range to chase in, the demon keeps to idling and patrols for the forty seconds.
  demon.ChaseRange = 0;
  bool patrolled = false;
  for (int frame = 0; frame < 30 * 40; ++frame) {
    game_.Step();
    patrolled |= demon.currentStatus == BehoviourType::Patrolling;
    ASSERT_FLOAT_EQ(demon.agent->speed, start + 0.2F) << frame / 30.0F << " s";
  }
  EXPECT_TRUE(patrolled && demon.currentStatus == BehoviourType::Idle);

  demon.GetDamageByPistolOrBaseBallStick(1);
  game_.RunFor(0.6F);
  EXPECT_EQ(demon.currentStatus, BehoviourType::Idle);
  // The 0.2 that the difficulty added is gone after the recovery.
  EXPECT_FLOAT_EQ(demon.agent->speed, start);

  // A blow worth all its health brings it to exactly 0, and the next must not take it below.
  demon.GetDamageByPistolOrBaseBallStick(demon.health);
  demon.GetDamageByPistolOrBaseBallStick(10);
  EXPECT_EQ(demon.health, 0) << "the dead take no more hits";
  // Turns empty when the body is removed, three seconds after death.
  const Ref<SceneObject> body(&demon.Object());
  game_.RunFor(2.9F);
  EXPECT_TRUE(body && demon.currentStatus == BehoviourType::Dead);
  game_.RunFor(0.2F);
  EXPECT_FALSE(body);
}

TEST_F(KitTest, WithNoPauseTheSpawnerRefillsOneDemonAFrameUpToItsCount) {
  auto& spawner = game_.Get<EnemySpawnerScript>("Spawner");
  spawner.MaxDemonCountAlive = 3;
  spawner.EnemyBornPeriod = 0;
  spawner.canSpawn = true;
  // One more demon after each frame until there are three, then no change.
  for (const int alive : {1, 2, 3, 3}) {
    game_.Step();
    EXPECT_EQ(spawner.Demons.size(), alive);
  }
  // The destroyed demon must leave the list to make room for another.
  spawner.Demons.front()->Destroy();
  game_.Step(3);
  EXPECT_EQ(spawner.Demons.size(), 3);
  // A demon spawned as Random has been given a definite type by now.
  EXPECT_NE(Ref(spawner.Demons.front()->Get<DemonScript>())->enemyType, EnemyType::Random);
}

TEST_F(KitTest, ADemonIgnoresAHiddenPlayerUnlessItIsRightBesideHim) {
  DemonScript& demon = SpawnDemon(4);
  game_.Get<InteractableItemBase>("Ward locker").Interact();
  game_.RunFor(2);
  EXPECT_NE(demon.currentStatus, BehoviourType::Chasing);

  // A reach of 20 m puts the demon "beside" the locker without moving it, so the hidden hero is
  // caught.
  demon.AttackRange = 20;
  game_.RunFor(0.6F);
  EXPECT_TRUE(Hero().isCaughtByEnemy);
  game_.RunFor(6.2F);
  EXPECT_TRUE(GameCanvas::Instance->Panel_GameOver->Active());
  // The game over panel stops the clock, so nothing timed by the game runs on behind it.
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(KitTest, TheSettingsOfThePausePanelAreStored) {
  // Just under the largest float, so multiplying a mouse movement by it would overflow to
  // infinity. The checks for finite numbers at the end guard against that reaching the camera.
  Service<Preferences>().SetFloat("MouseSensivity", 3e38F);  // Once edited into the file by hand.
  for (const char* control : {"Stop button", "Kit settings button"})
    pilot_.Press(game_.Find(control));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(game_.Get<Dropdown>("Difficulty").Value(), 1);
  EXPECT_EQ(game_.Get<Slider>("Mouse slider").Value(), 1);
  // Looks the setting up by its key, so the slider's ends are compared with the stored range and
  // not with numbers repeated here.
  const auto& factor =
      *std::ranges::find(StoredSettings::StoredFloats(), std::string_view("MouseSensivity"),
                         &StoredSettings::StoredFloat::key);
  EXPECT_EQ(game_.Get<Slider>("Mouse slider").minValue, factor.least)
      << "the stored factor's range";
  EXPECT_EQ(game_.Get<Slider>("Mouse slider").maxValue, factor.most);
  game_.Get<Slider>("Mouse slider").SetValue(1.5F);
  EXPECT_EQ(Service<Preferences>().GetFloat("MouseSensivity"), 1.5F);
  game_.Get<Slider>("Mouse slider").SetValue(1);
  game_.Get<Dropdown>("Difficulty").SetValue(2);
  pilot_.Press(game_.Find("Sound toggle"));
  EXPECT_EQ(Service<Preferences>().GetInt("Difficulty"), 2);
  // The fallback of 1 makes sure that the 0 was really stored.
  EXPECT_EQ(Service<Preferences>().GetInt("Music", 1), 0);
  EXPECT_EQ(Service<Audio>().masterVolume, 0);

  // The first Escape leaves the settings and the second the pause panel, after which time runs
  // again.
  for (int back = 0; back < 2; ++back) game_.Tap(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Pilot::InControl());

  const Vec3 ahead = Camera::Main()->Object().Forward();
  game_.input.FeedMouseMove({}, {20, 0});
  game_.RunFor(0.5F);
  const Vec3 turned = Camera::Main()->Object().Forward();
  EXPECT_TRUE(std::isfinite(turned.x) && std::isfinite(turned.y) && std::isfinite(turned.z));
  EXPECT_GT(AngleBetween(ahead, turned), 0.5F) << "a stored factor nobody could set reads as 1";
}

TEST(KitMenu, TheBarCountsUpWhileTheWingLoadsAndThenOffersIt) {
  Harness game{{.frameTime = 1.0F / 30}};
  Pilot pilot{game};
  // Stands in for a menu reached from a paused game: the scene has to set the clock going itself,
  // or its waits would not end.
  Time::SetScale(0);
  game.Load("Scene_MainMenu");
  game.Step();
  EXPECT_EQ(Time::Scale(), 1);
  pilot.Press(game.Find("Play button"));
  game.RunFor(0.9F);
  EXPECT_TRUE(game.Find("Menu/Loading panel").Active());
  EXPECT_FALSE(game.world.Loading()) << "the load begins a second after the tap";
  game.RunFor(0.2F);
  EXPECT_TRUE(game.world.Loading());
  const Text& percentage = game.Get<Text>("Percentage");
  ASSERT_TRUE(game.RunUntil([&] { return percentage.text == "%50"; }, 5));
  // The bar is read in the same frame as the text, so the two have to agree.
  EXPECT_EQ(game.Get<Image>("Bar").fillAmount, 0.5F);
  EXPECT_FALSE(game.Find("Start button").Active());
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("Start button").Active(); }, 5));
  EXPECT_EQ(percentage.text, "%100");
  // At the end the figure gives way to the button, though its text still reads %100.
  EXPECT_FALSE(percentage.Object().Active());
  pilot.Press(game.Find("Start button"));
  EXPECT_TRUE(game.RunUntil([&] { return game.world.SceneName() == "KitScene"; }, 5));
}

}  // namespace
}  // namespace Quorvale
