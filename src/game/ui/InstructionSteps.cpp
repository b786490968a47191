/*
 * Takes a tutorial step from request to removal. StartShowingInstruction either waits for a hidden
 * control or gets a bubble from the InstructionsManager, and CompleteInstruction takes the bubble
 * down and destroys the step. The base class keeps the state and calls three hooks, through which
 * the subclasses listen for the click, start the next step and raise their events.
 */
#include "game/ui/InstructionSteps.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale {

QUORVALE_COMPONENT(EventBasedInstruction);
QUORVALE_COMPONENT(SequenceBtnInstruction);
QUORVALE_COMPONENT(OnTheSpotBtnInstruction);

void InstructionStep::Describe(Description<InstructionStep>& type) {
  type.Field("InstructionData", &InstructionStep::InstructionData).Required();
  type.Operation("StartShowingInstruction", &InstructionStep::StartShowingInstruction);
  type.Operation("CompleteInstruction", &InstructionStep::CompleteInstruction);
}

void InstructionStep::Validate() {
  // An explicit target wins; the step's own rectangle is the fallback, so later code can rely on
  // one being set.
  if (!InstructionData.rectTransform) InstructionData.rectTransform = Object().Get<RectTransform>();
  if (!InstructionData.rectTransform) throw ContentError("the step has nothing to point at");
}

void InstructionStep::OnEnable() {
  // Retries a request that came while the object was inactive.
  if (waitsForControl_) StartShowingInstruction();
}

void InstructionStep::Start() {
  if (!InstructionsManager::IsTeaching()) DestroyComponent();
}

// Hiding the control during its step counts as completing it, so a chain moves on instead of
// stalling.
void InstructionStep::OnDisable() {
  // Leaving the scene teaches nothing.
  if (InstructionData.isInstructing && !Object().Doomed()) CompleteInstruction();
}

void InstructionStep::StartShowingInstruction() {
  // A second request while the bubble is up is ignored, or it would make another bubble.
  if (!InstructionsManager::IsTeaching() || InstructionData.isInstructing) return;
  waitsForControl_ = !Object().Active();
  if (waitsForControl_) return Log::Info("its not active, wait until its active in Hierarchy");
  // A finished step hands the request on without a bubble: if B in A, B, C is complete already,
  // asking for B shows C.
  if (InstructionData.isComplete) return PassOn();
  InstructionData.isInstructing = true;
  InstructionPoint = &InstructionsManager::Instance->ShowInstruction(InstructionData);
  OnShown();
}

void InstructionStep::CompleteInstruction() {
  // Completion happens once; later calls return here, whether they come from a click, an event or
  // the control being hidden.
  if (std::exchange(InstructionData.isComplete, true)) return;
  InstructionData.isInstructing = false;
  // A step may be completed before it was ever shown, and then has no bubble.
  if (InstructionPoint) InstructionPoint->Object().Destroy();
  // The next step is asked for before this one raises its own event and goes.
  PassOn();
  OnCompleted();
  DestroyComponent();
}

void EventBasedInstruction::Describe(Description<EventBasedInstruction>& type) {
  InstructionStep::Describe(type);
  type.Field("OnInstructionComplete", &EventBasedInstruction::OnInstructionComplete);
}

void SequenceBtnInstruction::Describe(Description<SequenceBtnInstruction>& type) {
  InstructionStep::Describe(type);
  type.Field("NextButtonInstruction", &SequenceBtnInstruction::NextButtonInstruction);
}

void SequenceBtnInstruction::Validate() {
  InstructionStep::Validate();
  ThisButton = Object().Get<Button>();
  if (!ThisButton) throw ContentError("the step has no button to wait for");
}

void SequenceBtnInstruction::OnClick() {
  // Unsubscribes before completing, since the component is destroyed at the end of that call.
  ThisButton->OnClick.RemoveAll(this);
  CompleteInstruction();
}

void SequenceBtnInstruction::OnShown() {
  ThisButton->OnClick.Add(this, &SequenceBtnInstruction::OnClick);
}

void SequenceBtnInstruction::PassOn() {
  // The last link has no next step, and the chain ends there.
  if (NextButtonInstruction) NextButtonInstruction->StartShowingInstruction();
}

void OnTheSpotBtnInstruction::Describe(Description<OnTheSpotBtnInstruction>& type) {
  SequenceBtnInstruction::Describe(type);
  type.Field("OnCompleteEvent", &OnTheSpotBtnInstruction::OnCompleteEvent);
}

}  // namespace Quorvale
