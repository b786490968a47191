// Axes and buttons by name, for code that does not care which keys make them.
#pragma once

#include <string_view>

#include "engine/input/Key.h"

namespace Quorvale {

// "Horizontal" and "Vertical" run from -1 to 1. "Mouse X" and "Mouse Y" are this frame's movement
// in hundreds of counts, and rest while the cursor is free to point at things. Any other reads 0.
float NamedAxis(std::string_view name);

// The key behind "Jump", "Fire1" or "Fire2"; otherwise none.
Key NamedButton(std::string_view name);

}  // namespace Quorvale
