// Makes everything below it throb while it is enabled.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class Pulse : public CanvasElement {
 public:
  static void Describe(Description<Pulse>& type);
  void Affect(Surface& surface) const override;

  float period = 1.2F;  // Seconds of real time.
  float lowestAlpha = 0.3F;
};

}  // namespace Quorvale
