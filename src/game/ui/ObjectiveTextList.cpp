/*
 * Builds and clears the tree of objective rows. Each new row is made from UIManager's template by
 * CreateRow, then listed by the row that asked for it. A brother row is listed twice, by its maker
 * and by the row above them both, so either can clear it. Ticking a row's toggle drives the
 * notification dot.
 */
#include "game/ui/ObjectiveTextList.h"

#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

// A task shows its toggle and a heading shows the paragraph mark instead. The toggle cannot be
// clicked, so its state changes from code.
ObjectiveTextList& CreateRow(SceneObject& parent, const std::string& text, bool isCheckTask) {
  const Prefab& prefab = *UIManager::Instance->ObjectiveUI.ObjectiveTextListTemplate;
  ObjectiveTextList& row = *Ref(Instantiate(prefab, {}, {}, &parent).Get<ObjectiveTextList>());
  row.TaskTxt->text = text;
  row.isCheckTask = isCheckTask;
  row.DoneToggle->SetOn(false);
  row.DoneToggle->interactable = false;
  row.DoneToggle->Object().SetActive(isCheckTask);
  row.ParagraphHead->SetActive(!isCheckTask);
  // The list is a described field, so the template could bring entries of its own.
  row.AllSubListSet.clear();
  return row;
}

void DestroyRows(std::vector<Ref<ObjectiveTextList>>& rows) {
  for (const auto& row : rows) {
    // A brother row may already have been destroyed through the other list that holds it.
    if (row) row->Object().Destroy();
  }
  rows.clear();
}

}  // namespace

QUORVALE_COMPONENT(ObjectiveTextList);

void ObjectiveTextList::Describe(Description<ObjectiveTextList>& type) {
  // A row laid out in the scene may lack these three, but the template must have them: CreateRow
  // uses them unchecked.
  type.Field("TaskTxt", &ObjectiveTextList::TaskTxt);
  type.Field("DoneToggle", &ObjectiveTextList::DoneToggle);
  type.Field("ParagraphHead", &ObjectiveTextList::ParagraphHead);
  type.Field("SubListPerent", &ObjectiveTextList::SubListPerent).Required();
  type.Field("AllSubListSet", &ObjectiveTextList::AllSubListSet);
  type.Field("AllBroListSet", &ObjectiveTextList::AllBroListSet);
  type.Field("isCheckTask", &ObjectiveTextList::isCheckTask);
}

void ObjectiveTextList::Start() {
  if (DoneToggle) DoneToggle->OnValueChanged.Add(this, &ObjectiveTextList::OnTaskDone);
}

ObjectiveTextList& ObjectiveTextList::AddSubTask(const std::string& text, bool isCheckTask2) {
  return *AllSubListSet.emplace_back(&CreateRow(*SubListPerent, text, isCheckTask2));
}

ObjectiveTextList& ObjectiveTextList::AddBrotherTask(const std::string& text, bool isCheckTask2) {
  SceneObject& parent = *Ref(Object().Parent());
  // The new row joins this parent's sub-rows, so that clearing the parent's list removes it as
  // well.
  const Ref<ObjectiveTextList> parentRow = parent.GetInParents<ObjectiveTextList>();
  ObjectiveTextList& row = CreateRow(parent, text, isCheckTask2);
  parentRow->AllSubListSet.emplace_back(&row);
  return *AllBroListSet.emplace_back(&row);
}

void ObjectiveTextList::ClearAllSubTask() { DestroyRows(AllSubListSet); }

void ObjectiveTextList::ClearAllBroTask() { DestroyRows(AllBroListSet); }

// There is one dot for all rows, so the latest toggle change decides whether it shows.
void ObjectiveTextList::OnTaskDone(bool newValue) {
  UIManager::Instance->ObjectiveUI.NotificationDot->SetActive(newValue);
}

}  // namespace Quorvale
