// The root of an interface. On the screen it is scaled so that 1920 by 1080 units always fit. A
// canvas inside another keeps its place there but is drawn in its own order.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  static void Describe(Description<Canvas>& type);
  void OnEnable() override;
  void OnDisable() override;

  bool IsRoot() const;
  // A canvas of a scene that is being left takes no more presses, so that nothing it would start
  // outlives it: only what survives the change stays usable.
  Surface RootSurface() const;
  bool InWorld() const { return worldSize.x > 0; }
  Mat4 ToWorld() const;

  int sortOrder = 0;  // Higher is in front. Read when the canvas is enabled.
  // With a size in metres the canvas stands in the world instead, centred on its object and read
  // from its +Z side. A unit is then a millimetre, and it takes no pointers.
  Vec2 worldSize;
};

// Clips all below it to its rectangle.
class Mask : public CanvasElement {
 public:
  void Affect(Surface& surface) const override;
};

}  // namespace Quorvale
