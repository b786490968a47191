// Stand-ins for blocking out a level: items that only log their use, a door that only turns, and
// two markers.
#pragma once

#include "game/items/ItemBase.h"

namespace Quorvale {

// It reports no pick, so it stays where it is. The bag's medical kits are UniversalItemScripts.
class Medikit : public PickableItemBase {
 public:
  void CollectItem() override;
};

class IlvaneNoteInteractable : public InteractableItemBase {
 public:
  void Interact() override;
};

class Lift_Interactable : public InteractableItemBase {  // NOLINT(readability-identifier-naming)
 public:
  void Interact() override;
};

class DoorInteractable : public InteractableItemBase {
 public:
  static void Describe(Description<DoorInteractable>& type);

  void Interact() override;
  void TestRotation() { Interact(); }

  Ref<SceneObject> doorRotator;

 private:
  RoutineHandle turn_;
  bool isOpen_ = false;
};

class ProjectorTape : public Component {};
class ItemsCollectionHandler : public Component {};

}  // namespace Quorvale
