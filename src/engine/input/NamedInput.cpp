/*
 * Maps fixed names to keys and to axes read from the Input service.
 */
#include "engine/input/NamedInput.h"

#include "engine/input/Input.h"

namespace Quorvale {
namespace {

// A movement of 250 counts reads as 2.5.
constexpr float kMouseAxisPerCount = 0.01F;

// The second pair of keys counts only while the first gives 0. With A and D both held they cancel
// out, and the arrows decide.
float EitherOf(float first, float second) { return first != 0 ? first : second; }

}  // namespace

float NamedAxis(std::string_view name) {
  const Input& input = Service<Input>();
  const Vec2 mouse = input.CursorLocked() ? input.MouseDelta() * kMouseAxisPerCount : Vec2();
  if (name == "Mouse X") return mouse.x;
  if (name == "Mouse Y") return mouse.y;
  if (name == "Horizontal") {
    return EitherOf(input.Axis(Key::A, Key::D), input.Axis(Key::Left, Key::Right));
  }
  if (name == "Vertical")
    return EitherOf(input.Axis(Key::S, Key::W), input.Axis(Key::Down, Key::Up));
  return 0;
}

Key NamedButton(std::string_view name) {
  if (name == "Jump") return Key::Space;
  if (name == "Fire1") return Key::MouseLeft;
  if (name == "Fire2") return Key::MouseRight;
  return Key::None;
}

}  // namespace Quorvale
