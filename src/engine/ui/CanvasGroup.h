// Fades or locks everything below it. A group at alpha 0 lets pointers through.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class CanvasGroup : public CanvasElement {
 public:
  static void Describe(Description<CanvasGroup>& type);
  void Affect(Surface& surface) const override;

  // Ends the fade under way, without its callback, and returns the number of the next.
  int StopFade() { return ++fade_; }
  bool IsLatestFade(int fade) const { return fade == fade_; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  int fade_ = 0;
};

}  // namespace Quorvale
