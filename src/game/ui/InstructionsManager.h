// The tutorial of a first play by touch: speech bubbles that point at the controls.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class RectTransform;
class Text;
struct Prefab;

struct InstructionDataSet {
  static void Describe(Description<InstructionDataSet>& type);

  bool isComplete = false;
  std::string InstructionText;
  Ref<RectTransform> rectTransform;  // What the bubble points at; the step's own if left empty.
  bool isInstructing = false;
};

// One bubble. It stays on its target when the window changes.
class InstructionPointOut : public Component {
 public:
  static void Describe(Description<InstructionPointOut>& type);
  void LateUpdate() override;

  Ref<RectTransform> rectTransform;
  Ref<Text> InstructionText;
  Ref<RectTransform> target;
};

class InstructionsManager : public Component {
 public:
  static void Describe(Description<InstructionsManager>& type);
  void Awake() override;
  void Start() override;

  // Whether this scene has a tutorial: it has not been finished, and the player is using touch.
  static bool IsTeaching();

  InstructionPointOut& ShowInstruction(const InstructionDataSet& dataSet);
  Vec2 ScreenCenterPoint() const;
  // The quarter of the screen: 0 lower right, 1 upper right, 2 upper left, 3 lower left.
  int GetInstructionPointOutType(Vec2 targetPosition) const;

  static inline Ref<InstructionsManager> Instance;

  Ref<SceneObject> MainPanel;
  std::vector<Asset<Prefab>> InstructionPointOutList;  // By quarter.
  Ref<InstructionPointOut> CurrentPointOut;
  bool NeedToShowInstructions = false;
  Event<> OnStartShowingInstructions;
};

class EndOfInstruction : public Component {
 public:
  static void Describe(Description<EndOfInstruction>& type);

  void EndOfInstrcution();
};

}  // namespace Quorvale
