// One choice out of a list that opens when it is tapped.
#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvale {

class Text;
struct Prefab;

class Dropdown : public Selectable {
 public:
  static void Describe(Description<Dropdown>& type);
  void Arrange() override;
  void OnDisable() override;

  int Value() const { return value_; }
  // Holds the index to the options, and raises the event if that is a change.
  void SetValue(int index);
  void Close();

  std::vector<std::string> options;
  Ref<Text> caption;
  Ref<SceneObject> popup;   // Active while the list is open.
  Ref<SceneObject> list;    // The parent of the rows, in the pop-up.
  Asset<Prefab> rowPrefab;  // A button with a label.
  Event<int> OnValueChanged;

 private:
  void OnTap() override;

  int value_ = 0;
};

}  // namespace Quorvale
