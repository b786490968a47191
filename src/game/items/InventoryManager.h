// The player's bag: up to eight items, shown as small models on a ring that turns to bring one
// to the front.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/items/ItemType.h"

namespace Quorvale {

class UniversalItemScript;

class InventoryManager : public Component {
 public:
  static constexpr int kCapacity = 8;

  static void Describe(Description<InventoryManager>& type);

  void Awake() override;
  void Update() override;

  bool Has_Inventory_Room() const { return Count() < kCapacity; }
  // The object must carry a UniversalItemScript.
  void Add_Item(SceneObject& item);
  bool HasItem(ItemType type) const;
  // Each uses up the first item of a type, without its effect.
  void Use_Item(ItemType type) { Use_Item_if_has(type); }
  bool Use_Item_if_has(ItemType type);

  // Opens the ring or closes it; GameCanvas::Click_Inventory does the rest.
  void Show_Inventory();
  void Go_Left();
  void Go_Right();

  // These act on the item in front.
  void Use_Item();
  void Drop_Item();
  void Remove_Item();

  static inline Ref<InventoryManager> Instance;

  std::vector<Ref<UniversalItemScript>> ItemsInInventory;
  std::vector<Ref<SceneObject>> Slots;
  Ref<SceneObject> SlotContainer;
  Ref<SceneObject> ringCamera;  // Draws the ring for the HUD.
  int CurrentItemIndex = 0;
  bool isInventoryOpened = false;

 private:
  int Count() const { return static_cast<int>(ItemsInInventory.size()); }
  int IndexOf(ItemType type) const;  // Count() if there is none.
  UniversalItemScript* Front() const;
  void Turn(int steps);
  void resetUI() const;  // The label and the Use button, for the item in front.
  Routine FlagDropping();
};

}  // namespace Quorvale
