/*
 * Changes the cursor's lock and visibility together, so a free cursor is visible and a locked one
 * hidden.
 */
#include "game/ui/Cursor.h"

#include "engine/input/Input.h"

namespace Quorvale {
namespace {

void SetCursorFree(bool free) {
  auto& input = Service<Input>();
  input.SetCursorLocked(!free);
  input.cursorVisible = free;
}

}  // namespace

void FreeCursor() { SetCursorFree(true); }
void LockCursor() { SetCursorFree(false); }

}  // namespace Quorvale
