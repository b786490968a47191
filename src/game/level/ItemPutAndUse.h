// A slot that takes one kind of item from the bag. Without the item it says so, and arms a hint
// that shows on the map where the item lies.
#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemType.h"
#include "game/ui/MapLocatedPoint.h"
#include "game/ui/SubtitleType.h"

namespace Quorvale {

class InteractCalling;

class ItemPutAndUse : public Component {
 public:
  static void Describe(Description<ItemPutAndUse>& type);

  void Start() override;

  void OnClick();
  void SetAccessActive(bool state);
  void ShowItemLocationOnMap();

  bool canUseThis = false;
  bool isItPut = false;
  bool useItemWhenPut = true;
  ItemType itemType = ItemType::None;
  std::string itemTypeText;
  SubtitleType SubtitileTypeToShow = SubtitleType::None;
  Ref<SceneObject> PutAndShow;
  Ref<InteractCalling> interact;
  MapLocatedPoint ItemPoint;
  Event<> OnPutEvent;

 private:
  void AskForItem();
};

}  // namespace Quorvale
