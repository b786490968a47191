// An area that draws nothing but takes pointers.
#pragma once

#include "engine/ui/Graphic.h"

namespace Quorvale {

class EmptyGraphic : public Graphic {
 public:
  bool TakesPointer() const override { return true; }
};

}  // namespace Quorvale
