/*
 * Gathers what is fed between frames into two kinds of state. Held keys and pressed pointers last
 * until they end, while presses, releases, pointer events, movement and text are dropped by Run at
 * the end of the frame. The left mouse button counts as a key and also goes through FeedFinger as
 * a pointer.
 */
#include "engine/input/Input.h"

namespace Quorvale {

float Input::Axis(Key negative, Key positive) const {
  return (Held(positive) ? 1.0F : 0.0F) - (Held(negative) ? 1.0F : 0.0F);
}

void Input::FeedKey(Key key, bool down) {
  // A repeated report of the same state sets no second press or release.
  if (key == Key::None || held_[Index(key)] == down) return;
  held_[Index(key)] = down;
  (down ? pressed_ : released_)[Index(key)] = true;
  // A press that began while the cursor was free still ends if it has been locked since.
  if (key == Key::MouseLeft && !(down && cursorLocked_)) {
    FeedFinger(PointerEvent::kMouse, down ? PointerPhase::Down : PointerPhase::Up, mousePosition_);
  }
}

void Input::FeedMouseMove(Vec2 position, Vec2 delta) {
  mouseDelta_ += delta;
  if (cursorLocked_) return;
  mousePosition_ = position;
  FeedFinger(PointerEvent::kMouse, PointerPhase::Move, position);
}

void Input::FeedFinger(int id, PointerPhase phase, Vec2 position) {
  const PointerEvent event{id, phase, position};
  // Taking out the old entry first keeps down_ to one event for each id.
  const bool wasDown = std::erase_if(down_, [&](auto& each) { return each.id == id; }) > 0;
  const bool ends = phase == PointerPhase::Up || phase == PointerPhase::Cancel;
  if (ends && !wasDown) return;
  if (phase == PointerPhase::Down || (wasDown && !ends)) down_.push_back(event);
  pointers_.push_back(event);
}

void Input::FeedFocusLoss() {
  while (!down_.empty()) FeedFinger(down_.back().id, PointerPhase::Cancel, down_.back().position);
  // Merged, not assigned, so that releases from earlier in this frame survive.
  released_ |= held_;
  held_.reset();
  hasFocus = false;
  OnFocusLost.Raise();
}

void Input::Run(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  pressed_.reset();
  released_.reset();
  mouseDelta_ = {};
  pointers_.clear();
  typed_.clear();
  // Copied only here, so a change to typing never splits a frame.
  muted_ = typing;
}

}  // namespace Quorvale
