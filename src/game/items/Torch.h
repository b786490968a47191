// The torch while it still lies in the world. It goes into the player's hand, not into his bag.
#pragma once

#include "game/items/ItemBase.h"

namespace Quorvale {

class Torch : public PickableItemBase {
 public:
  static void Describe(Description<Torch>& type);

  void Start() override;
  void CollectItem() override;

  void SetCanAccess(bool state) { SetAccess(state); }
};

}  // namespace Quorvale
