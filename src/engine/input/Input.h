// The keys, mouse and fingers as they stand this frame. A window or a test feeds it between frames.
// Positions are pixels from the bottom left corner.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/System.h"

namespace Quorvale {

enum class PointerPhase { Down, Move, Up, Cancel };

// The free mouse is a pointer too: its left button presses, and it also moves while not pressed.
struct PointerEvent {
  static constexpr int kMouse = -1;

  int id = kMouse;
  PointerPhase phase = PointerPhase::Move;
  Vec2 position;
};

class Input : public System {
 public:
  bool Held(Key key) const { return !muted_ && held_[Index(key)]; }
  bool Pressed(Key key) const { return !muted_ && pressed_[Index(key)]; }  // In this frame.
  bool Released(Key key) const { return !muted_ && released_[Index(key)]; }
  bool PressedWhileTyping(Key key) const { return pressed_[Index(key)]; }
  // -1, 0 or 1 from two opposed keys.
  float Axis(Key negative, Key positive) const;

  Vec2 MousePosition() const { return mousePosition_; }
  Vec2 MouseDelta() const { return mouseDelta_; }  // In counts, y up.
  const std::vector<PointerEvent>& Pointers() const { return pointers_; }
  const std::vector<PointerEvent>& PressedPointers() const { return down_; }
  const std::string& TypedText() const { return typed_; }
  Vec2 ScreenSize() const { return screenSize_; }

  // A locked cursor is hidden, gives only movement and presses nothing on the canvas.
  bool CursorLocked() const { return cursorLocked_; }
  void SetCursorLocked(bool locked) { cursorLocked_ = locked; }

  void FeedKey(Key key, bool down);
  void FeedMouseMove(Vec2 position, Vec2 delta);
  void FeedFinger(int id, PointerPhase phase, Vec2 position);
  void FeedText(std::string_view text) { typed_ += text; }
  void FeedScreenSize(Vec2 size) { screenSize_ = size; }
  // Releases every key and finger.
  void FeedFocusLoss();

  void Run(Phase phase) override;

  bool cursorVisible = true;
  // From the next frame on, keys read as untouched to all but PressedWhileTyping.
  bool typing = false;
  bool hasFocus = true;
  Event<> OnFocusLost;

 private:
  using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  Keys held_;
  Keys pressed_;
  Keys released_;
  Vec2 mousePosition_;
  Vec2 mouseDelta_;
  std::vector<PointerEvent> pointers_;
  std::vector<PointerEvent> down_;  // The latest event of each pointer that is pressed.
  std::string typed_;
  Vec2 screenSize_{1280, 720};
  bool cursorLocked_ = false;
  bool muted_ = false;
};

}  // namespace Quorvale
