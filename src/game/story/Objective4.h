// The player finds the tape and watches the hospital's history on the projector.
#pragma once

#include "game/story/Objective.h"

namespace Quorvale {

class Door;
class PickableItemBase;
class ProjectorMan;
class UniversalItemScript;
class VoskaPrank1;

class Objective4 : public Objective {
 public:
  static void Describe(Description<Objective4>& type);

  void StartObjective();
  void EnterInRoom();
  void VerifyItemsOnPickedUp(Ref<PickableItemBase> item);
  void OnTapeInsert();
  void CompleteObjective();
  void ShowVideoTapHint();
  void OnRespawn4();
  void SkipThisObjective();

  Ref<ProjectorMan> projector;
  Ref<UniversalItemScript> VideoTapeItem;
  ItemCheckData VideoTapeData;
  ItemCheckData VideoTapeUse;
  Ref<Door> MentalRoomDoor;
  Ref<VoskaPrank1> voskaPrank;
};

}  // namespace Quorvale
