// Lets on-screen controls stand in for named axes and buttons: a read gives the real input or,
// while that rests, whatever a registered control says.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace Quorvale {

struct VirtualAxis : Referent {
  explicit VirtualAxis(std::string name) : Name(std::move(name)) {}

  std::string Name;
  float Value = 0;
};

struct VirtualButton : Referent {
  explicit VirtualButton(std::string name) : Name(std::move(name)) {}

  void Press();
  void Release();

  std::string Name;
  bool IsPressed = false;
  std::int64_t lastPressedFrame = -1;
  std::int64_t lastReleasedFrame = -1;
};

class AdvancedFPSInputManager : public System {
 public:
  static AdvancedFPSInputManager& Instance() { return Service<AdvancedFPSInputManager>(); }

  void RegisterVirtualAxis(VirtualAxis& axis) { axes_[axis.Name].emplace_back(&axis); }
  void RegisterVirtualButton(VirtualButton& button) { buttons_[button.Name].emplace_back(&button); }
  void UnregisterVirtualAxis(const VirtualAxis& axis);
  void UnregisterVirtualButton(const VirtualButton& button);

  float GetAxis(const std::string& name) const;
  float GetAxisRaw(const std::string& name) const { return GetAxis(name); }
  bool GetButton(const std::string& name) const;
  // A virtual button's press and release show in the frame after them.
  bool GetButtonDown(const std::string& name) const;
  bool GetButtonUp(const std::string& name) const;

  // The pointers that are pressed.
  static int TouchCount();
  static PointerEvent GetTouch(int index);

 private:
  template <class Test>
  bool AnyButton(const std::string& name, Test test) const;

  std::map<std::string, std::vector<Ref<VirtualAxis>>> axes_;
  std::map<std::string, std::vector<Ref<VirtualButton>>> buttons_;
};

}  // namespace Quorvale
