// An item that goes into the bag. It is always offered, but can be taken only once it is needed.
#pragma once

#include <string>

#include "game/items/ItemBase.h"

namespace Quorvale {

class Texture;

class UniversalItemScript : public PickableItemBase {
 public:
  static void Describe(Description<UniversalItemScript>& type);

  void Start() override;
  void CollectItem() override;

  void StoreThisItemInInventory();
  // Makes the item needed whatever `state` is; that only decides the glow.
  void SetCanAccess(bool state);
  // Has the scan offer the item again, now that it is back in the world.
  void OfferAgain();

  bool IsNeeded = false;
  bool GlowOnStart = false;
  std::string Name;
  Asset<Texture> ImageToView;  // What a report pad shows when it is used.
  Event<> eventToInvokeWhenInteract;

 private:
  bool CheckForRoom() const;
};

}  // namespace Quorvale
