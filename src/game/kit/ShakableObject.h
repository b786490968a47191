// An object that wobbles about its place when it is shaken, and slowly settles.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class ShakableObject : public Component {
 public:
  static void Describe(Description<ShakableObject>& type);

  void Awake() override { startingPos = Object().Position(); }
  void Update() override;

  void Shake();

  float speed = 12;
  float amount = 0;
  Vec3 startingPos;
};

}  // namespace Quorvale
