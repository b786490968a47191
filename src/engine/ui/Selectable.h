// What buttons, toggles, sliders and the like share: they light up under a pointer, and can be
// locked, which dims them.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace Quorvale {

class CanvasGroup;

class Selectable : public PointerHandler {
 public:
  static void Describe(Description<Selectable>& type);
  void Update() override;
  void OnDisable() override;
  void Affect(Surface& surface) const override;
  void OnPointerUp(const Pointer& pointer) override;

  // Its own flag, and those of all groups above it.
  bool IsInteractable() const;

  bool interactable = true;
  Ref<CanvasGroup> highlight;  // Optional; faded in while hovered or pressed.

 protected:
  virtual void OnTap() {}
};

}  // namespace Quorvale
