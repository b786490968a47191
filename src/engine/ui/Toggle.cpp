/*
 * Keeps a toggle's state, shows it by the checkmark when the layout runs, and makes a group
 * exclusive by switching the others off through SetOn, so each that changes raises its own event.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(Toggle);
QUORVALE_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Description<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  return Object().GetAllInChildren<Toggle>();
}

void Toggle::Describe(Description<Toggle>& type) {
  Selectable::Describe(type);
  type.Field("isOn", &Toggle::isOn_);
  type.Field("checkmark", &Toggle::checkmark);
  type.Field("OnValueChanged", &Toggle::OnValueChanged);
  type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::Arrange() {
  if (checkmark) checkmark->SetActive(isOn_);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  // With A on, switching B on raises A's event with false first and B's with true last.
  if (const auto* group = Object().GetInParents<ToggleGroup>(); group != nullptr && on) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      if (other != this) other->SetOn(false);
    }
  }
  OnValueChanged.Raise(on);
}

void Toggle::OnTap() {
  const auto* group = Object().GetInParents<ToggleGroup>();
  // This limit is on taps only: SetOn(false) from code can leave a group with none on.
  if (!isOn_ || group == nullptr || group->allowSwitchOff) SetOn(!isOn_);
}

}  // namespace Quorvale
