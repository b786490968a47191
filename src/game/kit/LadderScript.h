// Marks a ladder that the player can carry to a place where it is wanted.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class LadderScript : public Component {
 public:
  void Start() override { StartingScale = Object().LocalScale(); }

  Vec3 StartingScale;
  bool isPut = false;
};

}  // namespace Quorvale
