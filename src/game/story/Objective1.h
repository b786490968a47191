// The first objective: the player treats himself and finds the torch and the report, while his
// blood pressure sinks.
#pragma once

#include <vector>

#include "game/story/Objective.h"

namespace Quorvale {

class PickableItemBase;
class Torch;
class UniversalItemScript;

class Objective1 : public Objective {
 public:
  static void Describe(Description<Objective1>& type);

  void StartObjective1();
  void VerifyItemsOnUse(ItemType type);
  void VerifyItemsOnPickUp(Ref<PickableItemBase> item);
  void CompleteObjective();
  void SkipThisObjective();

  std::vector<Ref<UniversalItemScript>> ItemsToGet;
  Ref<Torch> torchItem;
  ItemCheckData MedikitItem;
  ItemCheckData MedicineItem;
  ItemCheckData TorchData;
  ItemCheckData ReportFileData;

 private:
  static Routine SlowDownHeartBeats();

  RoutineHandle sinking_;
};

}  // namespace Quorvale
