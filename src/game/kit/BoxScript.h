// A box that the player can pick up, carry before him and let fall. He carries one at a time.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class BoxScript : public Component {
 public:
  static void Describe(Description<BoxScript>& type);

  void Interact();

  bool isHolding = false;
};

}  // namespace Quorvale
