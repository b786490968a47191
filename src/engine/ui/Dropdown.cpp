/*
 * Opens a list of rows on a tap and turns the chosen row into the value. The rows are made afresh
 * at each opening, so changes to the options show up then, while Arrange keeps the caption in step
 * with the value.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvale {

QUORVALE_COMPONENT(Dropdown);

void Dropdown::Describe(Description<Dropdown>& type) {
  Selectable::Describe(type);
  type.Field("options", &Dropdown::options);
  type.Field("value", &Dropdown::value_);
  type.Field("caption", &Dropdown::caption).Required();
  type.Field("popup", &Dropdown::popup).Required();
  type.Field("list", &Dropdown::list).Required();
  type.Field("rowPrefab", &Dropdown::rowPrefab).Required();
  type.Field("OnValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::Arrange() {
  // A value read from a file may be out of range; the caption then keeps its text.
  if (value_ >= 0 && value_ < std::ssize(options)) caption->text = options[value_];
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  if (popup) Close();
}

void Dropdown::SetValue(int index) {
  // With three options 7 becomes 2. With none the upper bound is -1, and the outer max makes it 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (std::exchange(value_, index) != index) OnValueChanged.Raise(index);
}

void Dropdown::Close() { popup->SetActive(false); }

void Dropdown::OnTap() {
  for (const auto& row : list->Children()) row->Destroy();
  popup->SetActive(true);
  for (int index = 0; index < std::ssize(options); ++index) {
    const SceneObject& row = Instantiate(*rowPrefab, {}, {}, list.Get());
    Ref(row.GetInChildren<Text>())->text = options[index];
    Ref(row.Get<Button>())->OnClick.Add(this, [this, index] {
      // Closed first, so that listeners to the change find the pop-up already inactive.
      Close();
      SetValue(index);
    });
  }
}

}  // namespace Quorvale
