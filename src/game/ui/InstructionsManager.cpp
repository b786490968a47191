/*
 * Decides whether the tutorial runs and creates its bubbles. Awake reads the stored flag, and
 * Start raises the opening event after a delay if teaching is on. Steps then call ShowInstruction,
 * which picks a prefab by the target's quarter of the screen, and each bubble follows its target
 * from LateUpdate. EndOfInstruction stores that the tutorial is done.
 */
#include "game/ui/InstructionsManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/player/AdvancedGameManager.h"

namespace Quorvale {
namespace {

constexpr const char* kNeedToShowKey = "NeedToShowInstructions";
constexpr float kStartDelay = 10;

}  // namespace

QUORVALE_COMPONENT(InstructionPointOut);
QUORVALE_COMPONENT(InstructionsManager);
QUORVALE_COMPONENT(EndOfInstruction);

void InstructionDataSet::Describe(Description<InstructionDataSet>& type) {
  type.Field("InstructionText", &InstructionDataSet::InstructionText).Required();
  type.Field("rectTransform", &InstructionDataSet::rectTransform);
  type.Field("isComplete", &InstructionDataSet::isComplete);
}

void InstructionPointOut::Describe(Description<InstructionPointOut>& type) {
  type.Field("rectTransform", &InstructionPointOut::rectTransform).Required();
  type.Field("InstructionText", &InstructionPointOut::InstructionText).Required();
}

void InstructionPointOut::LateUpdate() {
  if (target) rectTransform->SetScreenPosition(target->ScreenCenter());
}

void InstructionsManager::Describe(Description<InstructionsManager>& type) {
  type.Field("MainPanel", &InstructionsManager::MainPanel).Required();
  // The quarter, 0 to 3, indexes this list unchecked, so four entries are the minimum.
  type.Field("InstructionPointOutList", &InstructionsManager::InstructionPointOutList).AtLeast(4);
  type.Field("OnStartShowingInstructions", &InstructionsManager::OnStartShowingInstructions);
}

void InstructionsManager::Awake() {
  Instance = this;
  // A missing key reads as "yes", so a first play is taught.
  NeedToShowInstructions = Service<Preferences>().GetString(kNeedToShowKey, "yes") == "yes";
}

void InstructionsManager::Start() {
  if (!IsTeaching()) return;
  // Waits in real time, so the delay does not depend on the game clock.
  StartRoutine(After(kStartDelay, Clock::Real, [this] { OnStartShowingInstructions.Raise(); }));
}

bool InstructionsManager::IsTeaching() {
  // Instance is tested first, so a scene without a manager simply answers false.
  return Instance && Instance->Running() && Instance->NeedToShowInstructions &&
         !AdvancedGameManager::isPcControls;
}

// The data must have its rectTransform set, which InstructionStep::Validate sees to. The caller
// takes the bubble down; CurrentPointOut merely remembers the latest one.
InstructionPointOut& InstructionsManager::ShowInstruction(const InstructionDataSet& dataSet) {
  const int quarter = GetInstructionPointOutType(dataSet.rectTransform->ScreenCenter());
  CurrentPointOut = Instantiate(*InstructionPointOutList[quarter], {}, {}, MainPanel.Get())
                        .Get<InstructionPointOut>();
  CurrentPointOut->InstructionText->text = dataSet.InstructionText;
  CurrentPointOut->target = dataSet.rectTransform;
  // Places the bubble now, without waiting for its first regular LateUpdate.
  CurrentPointOut->LateUpdate();
  return *CurrentPointOut;
}

// Takes the origin of MainPanel as the centre of the screen.
Vec2 InstructionsManager::ScreenCenterPoint() const { return Surface::Of(*MainPanel).ToScreen({}); }

int InstructionsManager::GetInstructionPointOutType(Vec2 targetPosition) const {
  const Vec2 offset = targetPosition - ScreenCenterPoint();
  // With the centre at (960, 540), a target at (1500, 200) has offset (540, -340) and gives 0. An
  // offset of exactly 0 counts as left or lower, so the centre itself gives 3.
  if (offset.x > 0) return offset.y > 0 ? 1 : 0;
  return offset.y > 0 ? 2 : 3;
}

void EndOfInstruction::Describe(Description<EndOfInstruction>& type) {
  type.Operation("EndOfInstrcution", &EndOfInstruction::EndOfInstrcution);
}

void EndOfInstruction::EndOfInstrcution() {
  // Under the keyboard scheme nothing is written, so the tutorial is kept for a later play by
  // touch. The manager's own flag is unchanged, and the stored "no" takes effect when Awake next
  // reads it.
  if (InstructionsManager::IsTeaching()) Service<Preferences>().SetString(kNeedToShowKey, "no");
}

}  // namespace Quorvale
