// The settings of a highlight, which furniture and notes switch off once they have been used.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class BlinkEffect : public Component {
 public:
  static void Describe(Description<BlinkEffect>& type);

  void Disable() { speed = 0; }
  // Either state takes the added light off the first model on or below this object.
  void SetState(bool state);

  Color startColor{0, 0, 0, 1};
  Color endColor{Vec3(50.0F / 255), 1};
  float speed = 1;
  bool ActiveState = false;
};

}  // namespace Quorvale
