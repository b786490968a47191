/*
 * Keeps the first console alive across scenes, appends each message to its text on a new line, and
 * shares the whole text on request.
 */
#include "game/frontend/ConsoleX.h"

#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/ui/Text.h"
#include "game/frontend/Sharing.h"

namespace Quorvale {

QUORVALE_COMPONENT(ConsoleX);

void ConsoleX::Describe(Description<ConsoleX>& type) {
  type.Field("ConsoleText", &ConsoleX::ConsoleText).Required();
  type.Operation("Share", &ConsoleX::Share);
}

void ConsoleX::Awake() {
  if (D) return Object().Destroy();
  D = this;
  Object().MakePersistent();
}

void ConsoleX::Log(std::string_view msg) { ConsoleText->text.append("\n").append(msg); }

void ConsoleX::Share() {
  if (!sharing_.Running()) sharing_ = StartRoutine(ShareAndWait());
}

Routine ConsoleX::ShareAndWait() {
  ShareText("Share ConsoleX", ConsoleText->text);
  // One frame passes before the focus is tested, since its loss need not show in the frame that
  // starts the share.
  co_await NextFrame();
  while (!Service<Input>().hasFocus) co_await NextFrame();
}

}  // namespace Quorvale
