// One row of the objective list: a heading, or a task that code ticks off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Text;
class Toggle;

class ObjectiveTextList : public Component {
 public:
  static void Describe(Description<ObjectiveTextList>& type);
  void Start() override;

  ObjectiveTextList& AddSubTask(const std::string& text, bool isCheckTask2);
  // This row's parent object must be a row too.
  ObjectiveTextList& AddBrotherTask(const std::string& text, bool isCheckTask2);
  void ClearAllSubTask();
  void ClearAllBroTask();
  void OnTaskDone(bool newValue);

  Ref<Text> TaskTxt;
  Ref<Toggle> DoneToggle;
  Ref<SceneObject> ParagraphHead;
  Ref<SceneObject> SubListPerent;
  std::vector<Ref<ObjectiveTextList>> AllSubListSet;
  std::vector<Ref<ObjectiveTextList>> AllBroListSet;
  bool isCheckTask = false;
};

}  // namespace Quorvale
