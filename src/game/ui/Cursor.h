// The mouse cursor, for panels that have to be clicked.
#pragma once

namespace Quorvale {

// Unlocks and shows it. The player's camera captures it again once he is turning it.
void FreeCursor();
void LockCursor();  // And hides it.

}  // namespace Quorvale
