/*
 * Slides two leaves between a shut and an open position and switches lamps by swapping their
 * material. Awake works out both positions, so a derived class that overrides it must call it
 * before any door moves.
 */
#include "game/level/LiftGate.h"

#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/items/InteractCalling.h"

namespace Quorvale {

void LiftDoors::Describe(Description<LiftDoors>& type) {
  type.Field("LiftObj", &LiftDoors::LiftObj).Required();
  type.Field("OpenBy", &LiftDoors::OpenBy).Required();
}

void LiftGate::Describe(Description<LiftGate>& type) {
  type.Field("RedLight", &LiftGate::RedLight).Required();
  type.Field("GreenLight", &LiftGate::GreenLight).Required();
  type.Field("Normal", &LiftGate::Normal).Required();
  type.Field("Red", &LiftGate::Red).Required();
  type.Field("Green", &LiftGate::Green).Required();
  type.Field("interact", &LiftGate::interact).Required();
  type.Operation("OpenDoors", &LiftGate::OpenDoors);
  type.Operation("CloseDoors", &LiftGate::CloseDoors);
}

void LiftGate::Awake() {
  for (LiftDoors* leaf : {&leaf0_, &leaf1_}) {
    leaf->ClosePos = leaf->LiftObj->LocalPosition();
    // The leaves must be placed shut. One closed at x 0.5 with an OpenBy of -0.8 opens to -0.3;
    // opposite signs part the two.
    leaf->OpenPos = leaf->ClosePos + kRight * leaf->OpenBy;
  }
}

void LiftGate::resetAllAnimation() {
  leaf0_.move.Stop();
  leaf1_.move.Stop();
}

void LiftGate::SetGreenLight(bool state) { GreenLight->material = state ? Green : Normal; }
void LiftGate::SetRedLight(bool state) { RedLight->material = state ? Red : Normal; }

void LiftGate::SetLights(bool green, bool red) {
  SetGreenLight(green);
  SetRedLight(red);
}

void LiftGate::Slide(Vec3 LiftDoors::*position) {
  // Stops the leaves' own routines and no others: ElevatorMan::Travel runs on the same component
  // and closes the doors midway through its work.
  resetAllAnimation();
  for (LiftDoors* leaf : {&leaf0_, &leaf1_}) {
    leaf->move = StartRoutine(EaseLocalPosition(leaf->LiftObj, leaf->*position, slideSeconds_));
  }
}

}  // namespace Quorvale
