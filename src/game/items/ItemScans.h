// The two registries that decide, once a second, which item the player is offered. They go by
// distance and two angles alone: no ray is cast, and whether an item is available is not asked.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class InteractableItemBase;
class PickableItemBase;
class TouchpadFPSLook;

template <class Item>
class ItemScan : public Component {
 public:
  void OnCameraInitialized(Ref<TouchpadFPSLook> look);

  Ref<SceneObject> nearestItemTransform;  // Of the chosen item, if any.
  Ref<SceneObject> playerTransform;       // The viewpoint.

 protected:
  void Register(Ref<Item> item);
  // Ends the offer of an item that has been used. False if the item is not listed.
  bool Withdraw(Ref<Item> item, bool staysListed);
  void Scan();

  Ref<Item> chosen_;

 private:
  void Choose(Ref<Item> item);

  std::vector<Ref<Item>> items_;  // In the order in which they started.
};

class PickableItemsHandler : public ItemScan<PickableItemBase> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnThreeSecondTimedEvent() { Scan(); }  // Every second, despite its name.
  void OnPickableItemIsAvailableToPick();
  void OnPickableItemsInitialized(Ref<PickableItemBase> item) { Register(item); }
  void OnPickableItemPicked(Ref<PickableItemBase> item);
};

class InteractableItemsHandler : public ItemScan<InteractableItemBase> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void CheckForNearInteractableItems() { Scan(); }
  void OnInteractableItemIsAvailableToPick();
  void OnInteractableItemsInitialized(Ref<InteractableItemBase> item) { Register(item); }
  void OnInteractableItemPicked(Ref<InteractableItemBase> item);
};

// With --gizmos, draws the range of the item on its object.
class ShowDistanceSphere : public Component {
 public:
  static void Describe(Description<ShowDistanceSphere>& type);

  void OnDrawGizmos() override;

  Color color{1};
};

}  // namespace Quorvale
