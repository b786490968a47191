// A pair of hands on the game. It reads the world to know where things are, but acts only through
// keys, mouse and fingers, whichever the scheme has. Each action steps the game until it is done.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace Quorvale {

class Door;
class ItemBase;
class PinLock;
class WireConnectPuzzle;
enum class ItemType;

// An action could not be carried out; the message says what and where.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pilot {
 public:
  explicit Pilot(Harness& harness) : game(harness) {}

  void Frame();
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);
  [[noreturn]] void Fail(std::string_view what) const;

  // A control on the canvas: by its key while the cursor is captured, else by pointing at it.
  bool CanPress(const SceneObject& control) const;
  void Press(const SceneObject& control);
  void Drag(const SceneObject& from, const SceneObject& to);

  static Vec3 Position();
  static bool InControl();
  // These two hold for the next frame only.
  void Aim(const Vec3& point);
  void Move(const Vec3& direction);

  void Face(const Vec3& point);
  // Along the navigation mesh, opening the doors on the way.
  void WalkTo(const Vec3& goal, float within = 0.4F);
  // Walks up to an item, looks at it until the prompt offers it, and takes the offer.
  void Use(const ItemBase& item);
  void UseFromBag(ItemType type);
  void EnterCode(const PinLock& lock, const std::string& code);
  void ConnectWires(const WireConnectPuzzle& puzzle);

  Harness& game;
  bool sprinting = false;
  // Called after every frame. It may throw to break off the action under way.
  std::function<void()> onFrame;
  // Called with a name when the picture is worth keeping.
  std::function<void(const std::string&)> onBeat = [](const std::string& /*name*/) {};

 private:
  void FeedKeyboard();
  void FeedFingers();
  void Gesture(Vec2 from, Vec2 to, int frames);
  void Open(const Door& door);
  bool TakeOffer(const ItemBase& item);

  Vec2 turn_;    // Degrees: right and up.
  Vec2 stride_;  // Right and forward.
  Vec2 lookFinger_;
};

}  // namespace Quorvale
