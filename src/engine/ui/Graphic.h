// Anything that is drawn on a canvas.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class Graphic : public CanvasElement {
 public:
  static void Describe(Description<Graphic>& type);
  bool TakesPointer() const override { return raycastTarget; }

  Color color{1};
  bool raycastTarget = false;  // Keeps presses from what lies behind it.
};

}  // namespace Quorvale
