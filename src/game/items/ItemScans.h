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
  using ItemEvent = Event<Ref<Item>>;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  ItemScan(ItemEvent& started, ItemEvent& used, ItemEvent& offered)
      : started_(started), used_(used), offered_(offered) {}

  virtual bool OutlastsUse(const Item& item) const = 0;

 private:
  void Register(Ref<Item> item);
  void OnUsed(Ref<Item> item);
  void OnCameraInitialized(Ref<TouchpadFPSLook> look);
  void Scan() { offered_.Raise(Choose()); }
  Ref<Item> Choose() const;

  ItemEvent& started_;
  ItemEvent& used_;
  ItemEvent& offered_;
  std::vector<Ref<Item>> items_;  // In the order in which they started.
  Ref<SceneObject> viewpoint_;
};

class PickableItemsHandler : public ItemScan<PickableItemBase> {
 public:
  PickableItemsHandler();

 private:
  bool OutlastsUse(const PickableItemBase& /*item*/) const override { return false; }
};

class InteractableItemsHandler : public ItemScan<InteractableItemBase> {
 public:
  InteractableItemsHandler();

 private:
  bool OutlastsUse(const InteractableItemBase& item) const override;
};

// With --gizmos, draws the range of the item on its object.
class ShowDistanceSphere : public Component {
 public:
  static void Describe(Description<ShowDistanceSphere>& type);

  void OnDrawGizmos() override;

  Color color{1};
};

}  // namespace Quorvale
