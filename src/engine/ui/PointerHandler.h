// Components that are pressed and dragged. A finger stays with the object it first touched, and an
// object follows one finger at a time.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

// In pixels, y up.
struct Pointer {
  Vec2 position;
  Vec2 delta;  // Since the last call; a frame's movement arrives as one drag.
  // On release: the finger lifted over this object, which is still there to be used.
  bool releasedInside = false;
};

class PointerHandler : public CanvasElement {
 public:
  bool TakesPointer() const override { return true; }

  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  // Follows every press, also when the object is hidden or the window loses focus meanwhile.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
};

// Lets a scene bind to the press and the release, for a button that is held.
class PointerTrigger : public PointerHandler {
 public:
  static void Describe(Description<PointerTrigger>& type);
  void OnPointerDown(const Pointer& /*pointer*/) override { OnDown.Raise(); }
  void OnPointerUp(const Pointer& /*pointer*/) override { OnUp.Raise(); }

  Event<> OnDown;
  Event<> OnUp;
};

}  // namespace Quorvale
