/*
 * Answers reads of a named axis or button from the real input and from the on-screen controls
 * registered under that name. A control changes its own VirtualAxis or VirtualButton, and the
 * manager looks at it through a reference at each read. Where controls share a name, one matching
 * button is enough, while axes give the first nonzero value in order of registration.
 */
#include "game/player/AdvancedFPSInputManager.h"

#include "engine/base/Log.h"
#include "engine/input/NamedInput.h"
#include "engine/scene/Time.h"

namespace Quorvale {
namespace {

std::int64_t FrameNumber() { return static_cast<std::int64_t>(Time::Frame()); }

// A press in frame 10 is seen in frame 11 and no longer in 12. The test for zero matters in frame
// 0, where the previous frame would be -1, the mark of a button never pressed.
bool IsPreviousFrame(std::int64_t frame) { return frame >= 0 && frame == FrameNumber() - 1; }

}  // namespace

void VirtualButton::Press() {
  // A repeated press while held keeps the first frame number, so GetButtonDown does not report it
  // again.
  if (IsPressed) return;
  IsPressed = true;
  lastPressedFrame = FrameNumber();
}

void VirtualButton::Release() {
  IsPressed = false;
  lastReleasedFrame = FrameNumber();
}

void AdvancedFPSInputManager::UnregisterVirtualAxis(const VirtualAxis& axis) {
  const auto named = axes_.find(axis.Name);
  if (named == axes_.end()) {
    Log::Error("Trying to unregister an axis {} is not registered", axis.Name);
  } else if (std::erase(named->second, &axis) == 0) {
    Log::Error("Requested axis {} exists.", axis.Name);
  }
}

void AdvancedFPSInputManager::UnregisterVirtualButton(const VirtualButton& button) {
  const auto named = buttons_.find(button.Name);
  if (named == buttons_.end()) {
    Log::Error("Trying to unregister a button that was never registered");
  } else if (std::erase(named->second, &button) == 0) {
    Log::Error(
        "Requested button axis exists, but there's no such virtual button that you're trying to "
        "unregister");
  }
}

// References that no longer lead to a button are skipped before the test runs.
template <class Test>
bool AdvancedFPSInputManager::AnyButton(const std::string& name, Test test) const {
  const auto named = buttons_.find(name);
  return named != buttons_.end() &&
         std::ranges::any_of(named->second,
                             [&](const Ref<VirtualButton>& each) { return each && test(*each); });
}

float AdvancedFPSInputManager::GetAxis(const std::string& name) const {
  const float real = NamedAxis(name);
  const auto named = axes_.find(name);
  // A name without an axis entry may still be a button: held, it counts as 1, and otherwise the
  // real axis decides.
  if (named == axes_.end()) {
    return AnyButton(name, std::mem_fn(&VirtualButton::IsPressed)) ? 1 : real;
  }
  if (real != 0) return real;
  for (const Ref<VirtualAxis>& axis : named->second) {
    if (axis && axis->Value != 0) return axis->Value;
  }
  return 0;
}

bool AdvancedFPSInputManager::GetButton(const std::string& name) const {
  return Service<Input>().Held(NamedButton(name)) ||
         AnyButton(name, std::mem_fn(&VirtualButton::IsPressed));
}

bool AdvancedFPSInputManager::GetButtonDown(const std::string& name) const {
  return Service<Input>().Pressed(NamedButton(name)) ||
         AnyButton(name, [](const auto& each) { return IsPreviousFrame(each.lastPressedFrame); });
}

bool AdvancedFPSInputManager::GetButtonUp(const std::string& name) const {
  return Service<Input>().Released(NamedButton(name)) ||
         AnyButton(name, [](const auto& each) { return IsPreviousFrame(each.lastReleasedFrame); });
}

int AdvancedFPSInputManager::TouchCount() {
  return static_cast<int>(Service<Input>().PressedPointers().size());
}

// Valid indexes run from 0 to TouchCount() - 1.
PointerEvent AdvancedFPSInputManager::GetTouch(int index) {
  return Service<Input>().PressedPointers().at(index);
}

}  // namespace Quorvale
