// The item through which devices and props are operated: a tap raises its event.
#pragma once

#include "game/items/ItemBase.h"

namespace Quorvale {

class InteractCalling : public InteractableItemBase {
 public:
  static void Describe(Description<InteractCalling>& type);

  void Start() override;
  void Interact() override { OnInteractEvent.Raise(); }

  Event<> OnInteractEvent;
};

}  // namespace Quorvale
