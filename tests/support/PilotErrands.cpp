// What the hands are used for: getting about, and working items and devices.
#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/InteractCalling.h"
#include "game/items/InteractablePanelUI.h"
#include "game/items/InventoryManager.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/DoorsManager.h"
#include "game/level/PinLock.h"
#include "game/level/WireConnectPuzzle.h"
#include "game/level/WireConnector.h"
#include "game/player/GameCanvas.h"
#include "game/player/TouchpadFPSLook.h"
#include "support/Pilot.h"

namespace Quorvale {
namespace {

// Metres above the floor, used to judge what could be seen from a place before walking there.
constexpr float kEyeHeight = 1.6F;
constexpr float kLongestWalk = 150;     // Seconds.
constexpr float kScanPatience = 2.6F;   // The item scans look once a second.
constexpr float kDoorLookAhead = 1.5F;  // Metres.

NavPath PathTo(const Vec3& goal) {
  return Service<Navigation>().Mesh()->FindPath(Pilot::Position(), goal);
}

Vec3 PointAlong(const NavPath& path, float distance) {
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const float leg = Distance(path.corners[i - 1], path.corners[i]);
    if (distance < leg) return Lerp(path.corners[i - 1], path.corners[i], distance / leg);
    distance -= leg;
  }
  return path.corners.back();
}

// Checks the next stretch of the path in steps of 0.1 m, in the space of each shut door near its
// start. A change of sign in z means that the step crosses the plane of the door. The limit on x
// keeps to the opening, and y below zero rules out a path above the door's origin.
const Door* ShutDoorAhead(const NavPath& path) {
  if (!DoorsManager::Instance) return nullptr;
  for (const Ref<Door>& door : DoorsManager::Instance->AllDoorsOnScene) {
    if (door->open || Distance(door->Object().Position(), path.corners[0]) > 3) continue;
    for (float along = 0; along < kDoorLookAhead; along += 0.1F) {
      const Vec3 from = door->Object().ToLocal(PointAlong(path, along));
      const Vec3 to = door->Object().ToLocal(PointAlong(path, along + 0.1F));
      if (from.z * to.z <= 0 && std::abs(from.x) < 0.7F && from.y < 0) return door.Get();
    }
  }
  return nullptr;
}

bool InPlainView(const Vec3& eye, const SceneObject& item) {
  const Vec3 way = item.Position() - eye;
  // The ray ends 0.45 m short of the item, so that what the item rests on or in does not count as
  // hiding it. A hit on the item itself is fine too.
  const auto hit = Service<Physics>().Raycast(eye, Normalized(way), glm::length(way) - 0.45F,
                                              {.layers = ~LayerMask{Layer::Player, Layer::Enemy}});
  return !hit || hit->collider->Object().IsWithin(item);
}

// Where one can stand to be offered an item, the best places first.
std::vector<Vec3> PlacesToUse(const ItemBase& item) {
  const SceneObject& object = item.Object();
  const ItemDataBase& data = item.ItemData();
  std::vector<std::pair<float, Vec3>> places;
  // Tries two rings of twelve places, 30 degrees apart.
  for (const float radius : {0.8F, 1.2F}) {
    for (int step = 0; step < 12; ++step) {
      const Vec3 offset = Euler(0, 30.0F * static_cast<float>(step), 0) * kForward * radius;
      const auto place =
          Service<Navigation>().Sample(object.Position() + offset - kUp * 0.7F, 1.2F);
      if (!place) continue;
      const Vec3 eye = *place + kUp * kEyeHeight;
      const float offFront = AngleBetween(eye - object.Position(), object.Forward());
      const float distance = Distance(eye, object.Position());
      // Stays inside the item's own limits, by 0.2 m and 15 degrees, since the walk ends near the
      // place and not exactly on it. A minDistance of 2 allows 1.8 here.
      if (distance > data.minDistance - 0.2F || offFront > data.angleFactor - 15 ||
          glm::length(Flattened(*place - object.Position())) < 0.5F || !InPlainView(eye, object)) {
        continue;
      }
      if (const NavPath path = PathTo(*place); path.complete) {
        // The cost is the walk plus twice the distance from eye to item. A walk of 4 m that ends 1
        // m away costs 6 and beats one of 3.5 m that ends 1.5 m away, at 6.5.
        places.emplace_back(path.Length() + 2 * distance, *place);
      }
    }
  }
  std::ranges::sort(places, {}, &std::pair<float, Vec3>::first);
  std::vector<Vec3> sorted;
  for (const auto& [cost, place] : places) sorted.push_back(place);
  return sorted;
}

}  // namespace

void Pilot::Face(const Vec3& point) {
  // Gives up quietly after two seconds, so a caller cannot take it for granted that the view has
  // arrived.
  for (float left = 2; left > 0; left -= game.Settings().frameTime) {
    const SceneObject& camera = TouchpadFPSLook::Instance->Object();
    if (AngleBetween(camera.Forward(), point - camera.Position()) < 4) return;
    Aim(point);
    Frame();
  }
}

// Finds the path anew in every round, so it copes with a player who was moved or held up
// meanwhile. A round takes one frame off the time limit, even if it spent many on a door, a dodge
// or a wait for control.
void Pilot::WalkTo(const Vec3& goal, float within) {
  const float frameTime = game.Settings().frameTime;
  // A goal smaller than the distance covered in a frame could be overstepped again and again. At
  // 30 frames a second the least is 0.13 m.
  within = std::max(within, 4 * frameTime);
  Vec3 lastProgress = Position();
  float stalled = 0;
  float side = 1;
  for (float left = kLongestWalk; left > 0; left -= frameTime) {
    WaitUntil(InControl, 60, "control of the player");
    const NavPath path = PathTo(goal);
    if (path.corners.empty()) Fail("there is no floor to walk on");
    // An incomplete path is still walked to its end, and fails only there. The length is tested as
    // well, because the end may be close in a straight line but a long way round.
    if (Distance(Position(), path.corners.back()) < within + 0.1F && path.Length() < within) {
      if (!path.complete) Fail(fmt::format("no way leads to {:.1f}, {:.1f}", goal.x, goal.z));
      return;
    }
    if (const Door* door = ShutDoorAhead(path)) {
      Open(*door);
      continue;
    }

    // The mesh knows nothing of open door leaves and the like, so feel a way round them.
    stalled = Distance(Position(), lastProgress) < 0.3F ? stalled + frameTime : 0;
    // The mark moves only once the player is 0.3 m away from it, so jittering on the spot still
    // counts as stalled.
    if (stalled == 0) lastProgress = Position();
    const Vec3 way = PointAlong(path, 0.45F) - Position();
    if (stalled > 0.6F) {
      // Dodges change sides and grow longer: side goes 1, -1.2, 1.44, -1.73, which gives 0.3, 0.36
      // and 0.43 s. Past 4 it starts over at 1.
      side *= -1.2F;
      if (std::abs(side) > 4) side = 1;
      for (float dodge = 0.25F * std::abs(side); dodge > 0; dodge -= frameTime) {
        // At 100 degrees the step goes slightly backwards as well, which frees the player from an
        // edge.
        Move(Euler(0, std::copysign(100.0F, side), 0) * way);
        Frame();
      }
      stalled = 0;
      continue;
    }
    const Vec3 ahead = PointAlong(path, 2.5F) - Position();
    // Looks further ahead than it steps, which keeps the view calm in corners. Close to the goal
    // the direction would swing about, so the view is left alone.
    if (glm::length(ahead) > 0.8F) Aim(Position() + Normalized(ahead) * 3.0F + kUp * 1.45F);
    Move(way);
    Frame();
  }
  Fail(fmt::format("could not walk to {:.1f}, {:.1f}, {:.1f}", goal.x, goal.y, goal.z));
}

void Pilot::Open(const Door& door) {
  if (door.isLocked || door.NeedToFinishObjective) Fail(door.Object().Label() + " will not open");
  // Each refused offer is followed by up to 0.2 s of walking towards a place 0.8 m in front of the
  // door, on the player's side, and then another try. The loop also ends if the door opens by
  // other means or control is lost. Standing on that place without an offer is a failure.
  for (float left = 0.2F; !TakeOffer(door) && !door.open && InControl(); left = 0.2F) {
    // Something nearer masks it, or the player stands in the very opening.
    const float side = door.Object().ToLocal(Position()).z < 0 ? -1 : 1;
    const Vec3 place = door.Object().Position() + door.Object().Forward() * (side * 0.8F);
    if (glm::length(Flattened(place - Position())) < 0.15F) {
      Fail(door.Object().Label() + " is not offered");
    }
    for (; left > 0; left -= game.Settings().frameTime) {
      Move(place - Position());
      Frame();
    }
  }
}

bool Pilot::TakeOffer(const ItemBase& item) {
  const Ref prompt = game.world.Root().GetInChildren<InteractablePanelUI>();
  const auto* door = dynamic_cast<const Door*>(&item);
  const bool wasOpen = door != nullptr && door->open;
  for (float left = kScanPatience; left > 0; left -= game.Settings().frameTime) {
    if (door != nullptr && door->open != wasOpen) return false;  // Somebody was quicker.
    const SceneObject& button = prompt->interactButton->Object();
    // The prompt may be offering a neighbour, so it must name this very item before the button is
    // pressed.
    if (prompt->currentItemTransform == &item.Object() && CanPress(button)) {
      Press(button);
      return true;
    }
    Aim(item.Object().Position());
    Frame();
  }
  return false;
}

void Pilot::Use(const ItemBase& item) {
  // A prop that is being inspected is used where the player stands.
  if (!InControl() && TakeOffer(item)) return;
  // A place without an offer gives way to the next best, but a walk that fails throws and ends the
  // search.
  for (const Vec3& place : PlacesToUse(item)) {
    WalkTo(place, 0.15F);
    if (TakeOffer(item)) return;
  }
  Fail(item.Object().Label() + " is offered from nowhere");
}

void Pilot::UseFromBag(ItemType type) {
  const GameCanvas& hud = *GameCanvas::Instance;
  const InventoryManager& bag = *InventoryManager::Instance;
  Press(*hud.Button_Inventory);
  Wait(0.7F);
  for (int turns = 0; turns < InventoryManager::kCapacity; ++turns) {
    // The cast turns a negative index into a huge one, so the size test treats it as an empty
    // slot.
    const auto index = static_cast<std::size_t>(bag.CurrentItemIndex);
    const auto item = index < bag.ItemsInInventory.size() ? bag.ItemsInInventory[index] : nullptr;
    if (item && item->ItemData().itemType == type) break;
    Press(FindNearest(*hud.Panel_Inventory, "Right"));
    Wait(0.7F);
  }
  onBeat("bag");
  Press(*hud.Button_Inventory_Use);
  Wait(0.7F);
  // The button that opened the bag also closes it, so pressing it after the bag has shut itself
  // would open it again.
  if (bag.isInventoryOpened) Press(*hud.Button_Inventory);
}

void Pilot::EnterCode(const PinLock& lock, const std::string& code) {
  Use(*lock.Calling);
  Wait(0.6F);
  for (const char& digit : code) {
    // Compares addresses, not digits, so in a code such as 1221 the picture is taken before the
    // last 1 and not at the first.
    if (&digit == &code.back()) onBeat("keypad");
    for (const Ref<Button>& key : lock.BtnParent->GetAllInChildren<Button>()) {
      if (key->Object().GetInChildren<Text>()->text == std::string(1, digit)) Press(key->Object());
    }
  }
}

// Tries the sets of dots as bit patterns, with bit i standing for dot i, until the gains add up to
// a sum inside the window. With gains of 10, 20 and 30 and a window of 40 to 45, the first fit is
// 5, binary 101: dots 0 and 2. The choice is made before the panel is opened.
void Pilot::ConnectWires(const WireConnectPuzzle& puzzle) {
  const auto& dots = puzzle.allDots;
  const auto fits = [&](unsigned choice) {
    int sum = 0;
    for (std::size_t i = 0; i < dots.size(); ++i)
      sum += (choice >> i & 1) != 0 ? dots[i]->GainValue : 0;
    return sum >= puzzle.MinWatt && sum <= puzzle.MaxWatt;
  };
  unsigned choice = 0;
  while (!fits(choice)) {
    // A bit beyond the last dot means that every set has been tried; with three dots that is at 8.
    // There must be fewer dots than an unsigned has bits.
    if (++choice >> dots.size() != 0) Fail("no choice of wires meets the window");
  }

  Use(*puzzle.interact);
  Wait(0.6F);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const bool wanted = (choice >> i & 1) != 0;
    // A wire dropped on its own dot connects nothing.
    const std::size_t target = wanted ? (i + dots.size() / 2 + 1) % dots.size() : i;
    // Dots already in the wanted state are left alone, and a connected one that is not wanted is
    // dropped on itself.
    if (dots[i]->isConnected != wanted) Drag(dots[i]->Object(), dots[target]->Object());
  }
  Wait(1.5F);
  onBeat("wire panel");
  if (!puzzle.isOn) Press(*puzzle.OffSwitchObj->Parent());
  WaitUntil(InControl, 5, "the wire panel to close");
}

}  // namespace Quorvale
