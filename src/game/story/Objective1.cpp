/*
 * Runs the first objective as a four-entry check list fed by two global item events.
 * StartObjective1 subscribes to both, opens the items and starts the routine that lowers the blood
 * pressure. The two Verify handlers tick entries and then call CompleteObjective, which acts only
 * once all four are done. A resumed game calls SkipThisObjective instead of StartObjective1, so
 * nothing is subscribed then.
 */
#include "game/story/Objective1.h"

#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/Torch.h"
#include "game/items/UniversalItemScript.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/Monologue.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kSinkingSeconds = 20;
constexpr int kHintSeconds = 60;

}  // namespace

void Objective1::Describe(Description<Objective1>& type) {
  type.Field("ItemsToGet", &Objective1::ItemsToGet).Required();
  type.Field("torchItem", &Objective1::torchItem).Required();
  type.Field("MedikitItem", &Objective1::MedikitItem).Required();
  type.Field("MedicineItem", &Objective1::MedicineItem).Required();
  type.Field("TorchData", &Objective1::TorchData).Required();
  type.Field("ReportFileData", &Objective1::ReportFileData).Required();
}

void Objective1::StartObjective1() {
  Director().CurrentObjective = 1;
  // The handle is kept so that taking the medicine can stop the sinking.
  sinking_ = Director().StartRoutine(SlowDownHeartBeats());
  QuorvaleGameEvents::OnPickableItemUse.Add(this, &Objective1::VerifyItemsOnUse);
  QuorvaleGameEvents::OnPickableItemPicked.Add(this, &Objective1::VerifyItemsOnPickUp);
  SetGoal("Find Items & Regain stamina");
  for (const Ref<UniversalItemScript>& item : ItemsToGet) item->SetCanAccess(true);
  torchItem->SetCanAccess(true);
  ArmHint("use medikit and medicine", kHintSeconds);
}

Routine Objective1::SlowDownHeartBeats() {
  // The test precedes the decrement, so the last pass begins at kLow and leaves the state one
  // below it. Starting at kLow + 1 gives two drops 20 seconds apart; starting below kLow gives
  // none.
  for (int state = HeartBeatsMan::Instance->currentState; state >= BloodPressure::kLow;) {
    HeartBeatsMan::Instance->SetBloodPressureState(--state);
    co_await GameSeconds(kSinkingSeconds);
  }
}

void Objective1::VerifyItemsOnUse(ItemType type) {
  if (isFinish) return;
  if (type == MedikitItem.itemType) {
    MedikitItem.isDoneChange(true);
  } else if (type == MedicineItem.itemType) {
    MedicineItem.isDoneChange(true);
    sinking_.Stop();
  }
  CompleteObjective();
}

void Objective1::VerifyItemsOnPickUp(Ref<PickableItemBase> item) {
  if (isFinish) return;
  const ItemType type = item->ItemData().itemType;
  if (type == TorchData.itemType) {
    TorchData.isDoneChange(true);
    Speak("torch mil gai", SubtitleType::TorchFinded, 2);
  } else if (type == ReportFileData.itemType) {
    ReportFileData.isDoneChange(true);
  }
  CompleteObjective();
}

void Objective1::CompleteObjective() {
  const bool allDone =
      MedikitItem.isDone && MedicineItem.isDone && TorchData.isDone && ReportFileData.isDone;
  if (!allDone || isFinish) return;
  isFinish = true;
  UIManager::Instance->CurrentObjectiveHasFinished();
  QuorvaleGameEvents::OnPickableItemUse.RemoveAll(this);
  QuorvaleGameEvents::OnPickableItemPicked.RemoveAll(this);
  // The next objective starts a second later, after the hint of this one has been disarmed below.
  Director().ExecuteAfterSomeTime(1, [] { Director().Objective3Man.StartObjective(); });
  HintManager::Instance->ReDisableHint();
}

void Objective1::SkipThisObjective() {
  for (const Ref<UniversalItemScript>& item : ItemsToGet) {
    // Access is granted first, as StartObjective1, which normally does it, has not run.
    item->SetCanAccess(true);
    item->CollectItem();
  }
  torchItem->CollectItem();
  isFinish = true;
}

}  // namespace Quorvale
