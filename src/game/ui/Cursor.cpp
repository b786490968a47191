#include "game/ui/Cursor.h"

#include "engine/input/Input.h"

namespace Quorvale {

void FreeCursor() {
  auto& input = Service<Input>();
  input.SetCursorLocked(false);
  input.cursorVisible = true;
}

}  // namespace Quorvale
