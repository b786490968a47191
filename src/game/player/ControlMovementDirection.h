// The axes that a touch control answers on, as a set of bits.
#pragma once

namespace Quorvale {

enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool Allows(ControlMovementDirection axes, ControlMovementDirection axis) {
  return (static_cast<int>(axes) & static_cast<int>(axis)) != 0;
}

}  // namespace Quorvale
