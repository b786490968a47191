/*
 * Gives the objectives their shortcuts to the UI, hint and map singletons, and ties one map marker
 * to the life of the current hint.
 */
#include "game/story/Objective.h"

#include "engine/scene/Description.h"
#include "engine/ui/Toggle.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/MapManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {

void ItemCheckData::Describe(Description<ItemCheckData>& type) {
  type.Field("itemType", &ItemCheckData::itemType).Required();
  type.Field("DoneToggle", &ItemCheckData::DoneToggle);
}

// isDone is set whether or not a toggle is bound, so completion checks never depend on the UI.
void ItemCheckData::isDoneChange(bool done) {
  isDone = done;
  if (DoneToggle) DoneToggle->SetOn(done);
}

PlaySceneManager& Objective::Director() { return *PlaySceneManager::Instance; }

void Objective::SetGoal(const std::string& goal) {
  UIManager::Instance->ObjectiveUI.SetGoalTxt(goal);
}

void Objective::ArmHint(const std::string& text, int seconds, std::function<void()> action) {
  HintManager::Instance->ReInitializecHint(std::move(action), text, seconds);
}

// An objective owns a single marker_, so a previous point is withdrawn before marker_ is aimed
// elsewhere; disarming the hint then calls RemoveMarker.
void Objective::MarkOnMap(SceneObject& object) {
  RemoveMarker();
  marker_.OriginObject = &object;
  marker_.MapFloorNumber = MapLocatedPoint::kFindFloor;
  MapManager::Instance->AddNewPoint(marker_);
  HintManager::Instance->OnReDisableInvoke.Add(this, &Objective::RemoveMarker);
}

void Objective::RemoveMarker() {
  HintManager::Instance->OnReDisableInvoke.Remove(this, &Objective::RemoveMarker);
  MapManager::Instance->RemovePoint(marker_);
}

}  // namespace Quorvale
