/*
 * Each use here ends in the log and touches neither bag, sound nor player. The door alone goes on
 * to turn doorRotator over two seconds of game time, and keeps its state in isOpen_ between uses.
 */
#include "game/items/StubItems.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"

namespace Quorvale {

QUORVALE_COMPONENT(Medikit);
QUORVALE_COMPONENT(IlvaneNoteInteractable);
QUORVALE_COMPONENT(Lift_Interactable);
QUORVALE_COMPONENT(DoorInteractable);
QUORVALE_COMPONENT(ProjectorTape);
QUORVALE_COMPONENT(ItemsCollectionHandler);

void Medikit::CollectItem() { Log::Info("Medical kit Collected : {}", Object().name); }

void IlvaneNoteInteractable::Interact() { Log::Info("Ilvane Note Found."); }

void Lift_Interactable::Interact() { Log::Info("Interaction with Lift is happening."); }

void DoorInteractable::Describe(Description<DoorInteractable>& type) {
  InteractableItemBase::Describe(type);
  type.Field("doorRotator", &DoorInteractable::doorRotator).Required();
  type.Operation("TestRotation", &DoorInteractable::TestRotation);
}

void DoorInteractable::Interact() {
  constexpr float kTurnSeconds = 2;
  Log::Info("Trying to Interact with : {}", Object().name);
  // The starting rotation is read once, so a use during a turn sets out from wherever the door
  // then stands. isOpen_ flips in the closing callback, so until that runs the same target is
  // picked again.
  const auto turn = [this, from = doorRotator->Rotation(), to = Euler(0, isOpen_ ? 90 : 0, 0)](
                        float t) { doorRotator->SetRotation(Lerp(from, to, t)); };
  Restart(turn_, Ease(kTurnSeconds, Clock::Game, turn, [this] { isOpen_ = !isOpen_; }));
}

}  // namespace Quorvale
