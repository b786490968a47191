// What all items of one kind share: their type, their prompt, and from where they can be reached.
#pragma once

#include <string>

#include "game/items/ItemType.h"

namespace Quorvale {

template <class T>
class Description;

struct ItemDataBase {
  static constexpr const char* kFolder = "items";
  static void Describe(Description<ItemDataBase>& type);

  ItemType itemType = ItemType::None;
  bool allowMultiInteractions = false;
  // By how many degrees the item may face away from the viewer; above 180, any side will do.
  float angleFactor = 0.1F;
  // How far from the middle of the view it may be, in degrees.
  float AccessAngleDegree = 20;
  // How near the eye must be to the item's origin.
  float minDistance = 2;
  std::string interactableMessage;
  std::string interactableMessage2;
  int outlineThickness = 4;
};

struct PickableItemData : ItemDataBase {};
struct InteractableItemData : ItemDataBase {};

}  // namespace Quorvale
