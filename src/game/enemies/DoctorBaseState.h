// One of the Doctor's behaviours. A state lives as long as his brain and keeps its fields between
// visits. There is no exit step: whoever switches away undoes what must be undone.
#pragma once

#include <string_view>

namespace Quorvale {

class DoctorStateManager;

class DoctorBaseState {
 public:
  static constexpr float kTickSeconds = 0.5F;

  explicit DoctorBaseState(std::string_view name) : name_(name) {}
  virtual ~DoctorBaseState() = default;

  virtual void EnterState(DoctorStateManager& doctor) = 0;
  virtual void UpdateState(DoctorStateManager& /*doctor*/) {}
  virtual void HalfSecUpdate(DoctorStateManager& /*doctor*/) {}

  std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

}  // namespace Quorvale
