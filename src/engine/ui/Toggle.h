// A tick box, and the group that makes radio buttons of several.
#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvale {

class Toggle;

// At most one of the toggles below it is on.
class ToggleGroup : public Component {
 public:
  static void Describe(Description<ToggleGroup>& type);

  std::vector<Ref<Toggle>> Toggles() const;

  bool allowSwitchOff = false;  // Whether a tap may switch off the one that is on.
};

class Toggle : public Selectable {
 public:
  static void Describe(Description<Toggle>& type);
  void Arrange() override;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);  // Raises the event if that is a change.

  Ref<SceneObject> checkmark;  // Active while it is on.
  Event<bool> OnValueChanged;

 private:
  void OnTap() override;

  bool isOn_ = false;
};

}  // namespace Quorvale
