/*
 * Plays the kit's scenes from the menu to the escape from a demon's grip. Kit runs the steps of
 * KitVisit in a fixed order, because the early ones collect what the later ones use: the small key
 * is for the drawer, the ward key for the ward's door, the pistol and the bat for the two fights.
 * KitVisit stores no progress, but reads it from the scene's objects and the game's singletons. A
 * step that goes wrong is reported through the pilot's Fail.
 */
#include "engine/physics/Collider.h"
#include "game/items/InteractCalling.h"
#include "game/items/InventoryManager.h"
#include "game/kit/Containers.h"
#include "game/kit/DoorScript.h"
#include "game/kit/EnemySpawnerScript.h"
#include "game/kit/LockManager.h"
#include "game/player/BaseballScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/PistolScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "playtest/Routes.h"

namespace Quorvale::Routes {
namespace {

// Limits each wait on its own: for a demon to appear, for it to die, and for one to catch him.
constexpr float kLongestFight = 60;  // Seconds.

class KitVisit {
 public:
  explicit KitVisit(Playthrough& play) : play_(play), pilot_(play.pilot), game_(pilot_.game) {}

  void EnterFromMenu() {
    game_.Load("Scene_MainMenu");
    pilot_.Wait(2);
    play_.Beat("kit menu");
    pilot_.Press(game_.Find("Play button"));
    pilot_.Press(game_.Find("Start button"));
    pilot_.WaitUntil([&] { return game_.world.SceneName() == "KitScene"; }, 5, "the kit's wing");
    pilot_.Wait(1);
  }

  void ReadNote() {
    Use("Note");
    Expect(GameCanvas::Instance->Panel_Note->Active(), "the note did not open");
    play_.Beat("note");
    pilot_.Press(game_.Find("Close note button"));
  }

  void LightTorch() {
    Use("Torch");
    game_.Settings().touch ? pilot_.Press(*GameCanvas::Instance->Button_Flashlight)
                           : game_.Tap(Key::F);
  }

  // The key has to be taken from the bag before the handle is tried. The pause lets the drawer
  // move before he reaches for the ward key.
  void FetchWardKey() {
    Use("Small key");
    pilot_.UseFromBag(ItemType::Key);
    Use("Drawer handle");
    pilot_.Wait(1.2F);
    play_.Beat("drawer");
    Use("Ward key");
  }

  void FetchBat() {
    Use("Cabinet handle");
    pilot_.Wait(1.2F);
    play_.Beat("cabinet");
    Use("Bat");
  }

  void FetchPistol() {
    const SceneObject& chest = game_.Find("Chest");
    const auto& dial = game_.Get<LockManager>("Padlock");
    // One unit along the chest's own forward axis, so he stands before it however it is turned.
    pilot_.WalkTo(chest.ToWorld(kForward), 0.15F);
    pilot_.Face(dial.Object().Position());
    pilot_.Wait(0.3F);
    play_.Beat("padlock");
    // Lifting a thumb from the controls counts as a try, and may have been a lucky one.
    if (dial.isLocked) {
      // The needle is on the mark when the up axes of the two parts are less than 6 apart. The tap
      // must come straight after this wait, while they still agree.
      pilot_.WaitUntil(
          [&] { return AngleBetween(dial.rotatableItem->Up(), dial.lockItem->Up()) < 6; }, 8,
          "the needle to reach the mark");
      TapAnywhere();
    }
    Expect(dial.treasureScript->isOpened, "the chest did not open");
    pilot_.Wait(1.2F);
    play_.Beat("chest");
    Use("Pistol");
    Use("Ammunition box");
  }

  // The door is tried twice. The first try, before the key is in use, must leave it locked; the
  // second must open it within 2 seconds.
  void UnlockWard() {
    const auto& door = game_.Get<DoorScript>("Ward door/Leaf");
    Use("Ward door/Handle");
    Expect(door.isLocked, "the ward's door opened without its key");
    play_.Beat("locked");
    pilot_.UseFromBag(ItemType::Key);
    Use("Ward door/Handle");
    pilot_.WaitUntil([&] { return door.isOpened; }, 2, "the ward's door to open");
    // Guards against the unlocking taking the wrong item from the bag, as ClubDemon needs the bat
    // later.
    Expect(InventoryManager::Instance->HasItem(ItemType::BaseBallStick), "unlocking cost the bat");
    pilot_.Wait(1);
    // The point is in the door's own space, 0.55 to the side and 2.5 behind it.
    pilot_.WalkTo(game_.Find("Ward door").ToWorld({0.55F, 0, -2.5F}));
  }

  void ShootDemon() {
    pilot_.Press(game_.Find("Draw pistol button"));
    Fight("pistol", 6, [] { return PistolScript::Instance->isFiring(); });
  }

  void ClubDemon() {
    pilot_.UseFromBag(ItemType::BaseBallStick);
    Fight("bat", 3.7F, [] { return BaseballScript::Instance->isHitting(); });
  }

  // Getting free takes more than being let go: 4 seconds later he must still have health and be
  // back in control.
  void TapFree() {
    const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
    pilot_.WaitUntil([&] { return hero.isCaughtByEnemy; }, kLongestFight, "a demon to catch him");
    play_.Beat("caught");
    while (hero.isCaughtByEnemy) TapAnywhere();
    pilot_.Wait(4);
    Expect(hero.Health > 0 && Pilot::InControl(), "he did not get free");
  }

 private:
  void Use(std::string_view item) { pilot_.Use(game_.Get<ItemBase>(item)); }

  void Expect(bool holds, std::string_view otherwise) const {
    if (!holds) pilot_.Fail(otherwise);
  }

  void TapAnywhere() {
    game_.Settings().touch ? game_.TapAt(game_.input.ScreenSize() / 2.0F)
                           : game_.Tap(Key::MouseLeft);
  }

  // Stands his ground, and attacks whenever the next demon is in reach and in his sights.
  void Fight(const std::string& weapon, float reach, bool (*busy)()) {
    Ref<DemonScript> demon;
    // The assignment inside the condition is what keeps the demon that was found. An empty Ref
    // counts as false, so the wait goes on.
    pilot_.WaitUntil([&] { return bool(demon = LivingDemon()); }, kLongestFight, "a demon");
    const SceneObject& eye = TouchpadFPSLook::Instance->Object();
    for (const float end = Time::Now() + kLongestFight; demon->health > 0;) {
      Expect(Time::Now() < end, "the demon never came within reach of the " + weapon);
      // The collider's centre is turned into world space, so he aims at the body and not at the
      // object's origin.
      const Vec3 body = demon->Object().ToWorld(demon->Object().Get<Collider>()->center);
      const Vec3 way = body - eye.Position();
      pilot_.Aim(body);
      pilot_.Frame();
      // Attacks only when the last attack is over, the body is nearer to the eye than the weapon's
      // reach, and the view is within 3 of the line to it.
      if (!busy() && glm::length(way) < reach && AngleBetween(way, eye.Forward()) < 3) {
        play_.Beat(weapon);
        game_.Settings().touch ? pilot_.Press(*GameCanvas::Instance->Button_Hit) : TapAnywhere();
      }
      // The demon's object may vanish during the frame. This has to be checked before the loop's
      // condition reads its health again.
      Expect(bool(demon), "the demon was quicker than the " + weapon);
    }
  }

  // Takes the first demon in the spawner's list with health left. Empty entries and objects
  // without a DemonScript are passed over, and null means none for now.
  static Ref<DemonScript> LivingDemon() {
    for (const Ref<SceneObject>& object : EnemySpawnerScript::Instance->Demons) {
      auto* demon = object ? object->Get<DemonScript>() : nullptr;
      if (demon != nullptr && demon->health > 0) return demon;
    }
    return nullptr;
  }

  // The game is reached through pilot_, so game_ must stay declared after it: members are
  // initialised in the order of declaration. All three are references, so the Playthrough has to
  // outlive the visit.
  Playthrough& play_;
  Pilot& pilot_;
  Harness& game_;
};

}  // namespace

// The character is ignored, but the parameter stays so that the function fits the table of routes
// in main.
void Kit(Playthrough& play, int /*character*/) {
  KitVisit visit(play);
  visit.EnterFromMenu();
  visit.ReadNote();
  visit.LightTorch();
  visit.FetchWardKey();
  visit.FetchBat();
  visit.FetchPistol();
  visit.UnlockWard();
  visit.ShootDemon();
  visit.ClubDemon();
  visit.TapFree();
}

}  // namespace Quorvale::Routes
