/*
 * Raises OnClick for a tap or a call from code, but only while the button is running and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(Button);

void Button::Describe(Description<Button>& type) {
  Selectable::Describe(type);
  type.Field("OnClick", &Button::OnClick);
}

bool Button::Click() {
  if (!Running() || !IsInteractable()) return false;
  OnClick.Raise();
  return true;
}

}  // namespace Quorvale
