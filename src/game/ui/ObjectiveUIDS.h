// The goal line, the banner for a finished objective, and the list of tasks.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class CanvasGroup;
class ObjectiveTextList;
class Text;
struct Prefab;

struct ObjectiveUIDS {
  static void Describe(Description<ObjectiveUIDS>& type);

  // Hides the goal at once and shows the new one a moment later, unless it is the same.
  void SetGoalTxt(const std::string& text) const;
  void ClearTasks() const;

  Ref<SceneObject> ObjectiveViewBtnObj;  // The list is the TagClassA below it.
  Ref<CanvasGroup> NewObjectiveShowObj;
  Ref<CanvasGroup> TaskListBtnCG;
  Ref<CanvasGroup> GoalFrameCG;
  Ref<CanvasGroup> ObjectiveFinish;
  Ref<ObjectiveTextList> MainObjectiveList;
  Ref<Button> OkBtn;
  Ref<Text> GoalTxt;
  Asset<Prefab> ObjectiveTextListTemplate;
  Ref<SceneObject> NotificationDot;

 private:
  Routine ShowGoal(std::string line) const;
};

}  // namespace Quorvale
