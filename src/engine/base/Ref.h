// References that outlive their targets safely: a Ref is empty once what it named is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Names.h"

namespace Quorvale {

// Whatever a Ref can name or an Event can call. A copy is a new identity. Main thread only.
class Referent {
 public:
  Referent();
  Referent(const Referent& /*other*/) : Referent() {}
  Referent& operator=(const Referent& /*other*/) { return *this; }
  virtual ~Referent();

  // How the log names this one.
  virtual std::string Label() const;

 private:
  template <class T>
  friend class Ref;

  // A slot's generation rises when its referent dies. Slot 0 is never alive.
  static std::vector<std::uint32_t>& Generations();

  std::uint32_t slot_;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

// T may be incomplete wherever a Ref is only kept, tested or compared. Using an empty one throws,
// which ends the current callback with a logged error.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target == nullptr) return;
    slot_ = static_cast<const Referent*>(target)->slot_;
    generation_ = Referent::Generations()[slot_];
  }
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const {
    return slot_ != 0 && Referent::Generations()[slot_] == generation_ ? target_ : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (target == nullptr) ThrowEmptyRef(TypeName<T>());
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

void ReportFailure(const Ref<const Referent>& owner, const std::exception& failure);

// Runs one callback of an owner. If it fails, that is logged and the game goes on.
template <class Callback>
void Guarded(const Referent& owner, Callback&& callback) {
  const Ref<const Referent> survivor = &owner;
  try {
    callback();
  } catch (const std::exception& failure) {
    ReportFailure(survivor, failure);
  }
}

}  // namespace Quorvale
