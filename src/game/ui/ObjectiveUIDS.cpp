/*
 * Shows the current goal line and clears the task list. SetGoalTxt drops a repeated goal,
 * otherwise hides the frame and hands over to the ShowGoal routine, which fades it back in with a
 * sound. The text in GoalTxt doubles as the record of the current goal.
 */
#include "game/ui/ObjectiveUIDS.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "game/ui/InterfaceSound.h"
#include "game/ui/ObjectiveTextList.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kGoalDelay = 2.5F;

// Text of nothing but spaces gives an empty view: the search returns npos, and adding 1 wraps it
// to 0.
std::string_view WithoutTrailingSpaces(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

void ObjectiveUIDS::Describe(Description<ObjectiveUIDS>& type) {
  type.Field("ObjectiveViewBtnObj", &ObjectiveUIDS::ObjectiveViewBtnObj).Required();
  type.Field("NewObjectiveShowObj", &ObjectiveUIDS::NewObjectiveShowObj).Required();
  type.Field("TaskListBtnCG", &ObjectiveUIDS::TaskListBtnCG).Required();
  type.Field("GoalFrameCG", &ObjectiveUIDS::GoalFrameCG).Required();
  type.Field("ObjectiveFinish", &ObjectiveUIDS::ObjectiveFinish).Required();
  type.Field("MainObjectiveList", &ObjectiveUIDS::MainObjectiveList).Required();
  type.Field("OkBtn", &ObjectiveUIDS::OkBtn).Required();
  type.Field("GoalTxt", &ObjectiveUIDS::GoalTxt).Required();
  type.Field("ObjectiveTextListTemplate", &ObjectiveUIDS::ObjectiveTextListTemplate).Required();
  type.Field("NotificationDot", &ObjectiveUIDS::NotificationDot).Required();
}

void ObjectiveUIDS::SetGoalTxt(const std::string& text) const {
  const std::string line = "Goal: " + text;
  // ShowGoal leaves a space at the end, so "Goal: Run " must still count as equal to "Goal: Run".
  if (WithoutTrailingSpaces(GoalTxt->text) == WithoutTrailingSpaces(line)) {
    Log::Info("goal text is same as the current one then dont show it");
    return;
  }
  SetShown(*GoalFrameCG, false);
  // This record is no component, so UIManager runs the routine. The record must outlive it.
  UIManager::Instance->StartRoutine(ShowGoal(line));
}

// Takes the line by value, because the routine goes on after the caller's string is gone.
Routine ObjectiveUIDS::ShowGoal(std::string line) const {
  // Set before the wait, so that the same goal given again during the delay is recognised as a
  // repeat.
  GoalTxt->text = line;
  co_await GameSeconds(kGoalDelay);
  SetShown(*GoalFrameCG, true);
  PlayInterfaceSound("new goal");
  co_await NextFrame();
  GoalTxt->text += ' ';
}

void ObjectiveUIDS::ClearTasks() const {
  MainObjectiveList->ClearAllSubTask();
  MainObjectiveList->ClearAllBroTask();
}

}  // namespace Quorvale
