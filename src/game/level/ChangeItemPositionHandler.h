// Puts items at one of their prepared spots, drawn anew for every game.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

struct ItemAndPositions {
  static void Describe(Description<ItemAndPositions>& type);

  void ChangePosition() const;
  void Initilize() const;

  Ref<SceneObject> ItemObject;
  bool ChangePositionOnStart = true;
  std::vector<Ref<SceneObject>> SpawnPositions;
};

class ChangeItemPositionHandler : public Component {
 public:
  static void Describe(Description<ChangeItemPositionHandler>& type);

  void Start() override;

  std::vector<ItemAndPositions> pickableItemRandomSpawnsList;
};

}  // namespace Quorvale
