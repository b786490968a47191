/*
 * Swings two leaves between rotations worked out once in Awake. OpenDoors and CloseDoors pick a
 * pair of them, and TurnLeaves starts one easing routine for each leaf.
 */
#include "game/level/DoorMan.h"

#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"

namespace Quorvale {
namespace {

float TurnSeconds() { return Random::Range(1.0F, 2.0F); }

}  // namespace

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
  // The pose at Awake counts as shut, so the leaves must be placed closed. The open pose is a
  // further turn from there, and 0 degrees leaves a leaf still.
  CloseDoor0Rotation = Door0Obj->LocalRotation();
  CloseDoor1Rotation = Door1Obj->LocalRotation();
  OpenDoor0Rotation = AngleAxis(Open0Degree, kUp) * CloseDoor0Rotation;
  OpenDoor1Rotation = AngleAxis(Open1Degree, kUp) * CloseDoor1Rotation;
}

void DoorMan::OpenDoors() { TurnLeaves(OpenDoor0Rotation, OpenDoor1Rotation); }
void DoorMan::CloseDoors() { TurnLeaves(CloseDoor0Rotation, CloseDoor1Rotation); }

void DoorMan::TurnLeaves(const Quat& rotation0, const Quat& rotation1) {
  // Stops a turn still under way, or two routines would pull at one leaf.
  ResetAnimatino();
  StartRoutine(EaseLocalRotation(Door0Obj, rotation0, TurnSeconds()));
  StartRoutine(EaseLocalRotation(Door1Obj, rotation1, TurnSeconds()));
}

}  // namespace Quorvale
