// One dot of the wire panel. A wire dragged from it to any other dot adds its hidden wattage.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace Quorvale {

class Image;
class WireConnectPuzzle;

class WireConnector : public PointerHandler {
 public:
  static void Describe(Description<WireConnector>& type);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  // The wattage is stored under the dot's name, and the first one stored stays.
  void SetGainValue(int value);

  Ref<Image> wireMiddle;
  float CloseDetact = 50;  // In canvas units.
  bool isDragging = false;
  bool isConnected = false;
  int GainValue = 0;
  Ref<WireConnector> targetDot;
  Ref<WireConnectPuzzle> Mother;

 private:
  Vec2 Center() const;
  Ref<WireConnector> FindDotNear(Vec2 screen) const;
  void StretchWireTo(Vec2 screen) const;
};

}  // namespace Quorvale
