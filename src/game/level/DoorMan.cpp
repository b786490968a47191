#include "game/level/DoorMan.h"

#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"

namespace Quorvale {

QUORVALE_COMPONENT(DoorMan);

void DoorMan::Describe(Description<DoorMan>& type) {
  type.Field("Door0Obj", &DoorMan::Door0Obj).Required();
  type.Field("Door1Obj", &DoorMan::Door1Obj).Required();
  type.Field("Open0Degree", &DoorMan::Open0Degree);
  type.Field("Open1Degree", &DoorMan::Open1Degree);
  type.Operation("OpenDoors", &DoorMan::OpenDoors);
  type.Operation("CloseDoors", &DoorMan::CloseDoors);
}

void DoorMan::Awake() {
  closed_ = {Door0Obj->LocalRotation(), Door1Obj->LocalRotation()};
  open_ = {AngleAxis(Open0Degree, kUp) * closed_[0], AngleAxis(Open1Degree, kUp) * closed_[1]};
}

void DoorMan::OpenDoors() { TurnLeaves(open_); }
void DoorMan::CloseDoors() { TurnLeaves(closed_); }

void DoorMan::TurnLeaves(const Rotations& rotations) {
  ResetAnimatino();
  StartRoutine(EaseLocalRotation(Door0Obj, rotations[0], Random::Range(1.0F, 2.0F)));
  StartRoutine(EaseLocalRotation(Door1Obj, rotations[1], Random::Range(1.0F, 2.0F)));
}

}  // namespace Quorvale
