/*
 * Gathers typed keys into a line of text and copies it to the label at each update. Having the
 * focus means being the Ui's keyboardFocus, so an input that takes it silently ends another's
 * turn.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/ui/Characters.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace Quorvale {

QUORVALE_COMPONENT(TextInput);

void TextInput::Describe(Description<TextInput>& type) {
  Selectable::Describe(type);
  type.Field("text", &TextInput::text);
  type.Field("label", &TextInput::label).Required();
  type.Operation("Focus", &TextInput::Focus);
}

void TextInput::Update() {
  Selectable::Update();
  if (Focused()) ReadKeys();
  label->text = text;
  // The cursor is added to the label only, so it never becomes part of the text.
  if (Focused()) label->text += '_';
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void TextInput::Focus() {
  Service<Ui>().keyboardFocus = this;
  Service<Input>().typing = true;
}

bool TextInput::Focused() const { return Service<Ui>().keyboardFocus == this; }

void TextInput::Blur() {
  // Without this, hiding one input would end the typing in another.
  if (!Focused()) return;
  Service<Ui>().keyboardFocus = nullptr;
  Service<Input>().typing = false;
}

void TextInput::ReadKeys() {
  const Input& input = Service<Input>();
  text += input.TypedText();
  if (input.PressedWhileTyping(Key::Backspace)) text.erase(LastCharacterStart(text));
  // The line is emptied before the event is raised, so text set by a handler stays.
  if (input.PressedWhileTyping(Key::Enter)) OnSubmit.Raise(std::exchange(text, {}));
  if (input.PressedWhileTyping(Key::Escape)) Blur();
}

}  // namespace Quorvale
