// The steps of the tutorial, each on the control that it explains. A step shows its bubble until it
// is done or its control is hidden, and then removes itself.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/InstructionsManager.h"

namespace Quorvale {

class Button;

class InstructionStep : public Component {
 public:
  static void Describe(Description<InstructionStep>& type);
  void Validate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // If the control is hidden, the step waits for it.
  void StartShowingInstruction();
  void CompleteInstruction();

  InstructionDataSet InstructionData;
  Ref<InstructionPointOut> InstructionPoint;

 protected:
  virtual void OnShown() {}
  virtual void PassOn() {}  // When it completes, or is asked for and is complete already.
  virtual void OnCompleted() {}

 private:
  bool waitsForControl_ = false;
};

// Completed by an event of the scene.
class EventBasedInstruction : public InstructionStep {
 public:
  static void Describe(Description<EventBasedInstruction>& type);

  Event<> OnInstructionComplete;

 private:
  void OnCompleted() override { OnInstructionComplete.Raise(); }
};

// A link in a chain, completed by a tap on its button.
class SequenceBtnInstruction : public InstructionStep {
 public:
  static void Describe(Description<SequenceBtnInstruction>& type);

  void Validate() override;

  void OnClick();

  Ref<Button> ThisButton;
  Ref<SequenceBtnInstruction> NextButtonInstruction;

 private:
  void OnShown() override;
  void PassOn() override;
};

// Opens a chain by itself, as soon as its button appears.
class OnTheSpotBtnInstruction : public SequenceBtnInstruction {
 public:
  static void Describe(Description<OnTheSpotBtnInstruction>& type);
  void OnEnable() override { StartShowingInstruction(); }

  Event<> OnCompleteEvent;

 private:
  void OnCompleted() override { OnCompleteEvent.Raise(); }
};

}  // namespace Quorvale
