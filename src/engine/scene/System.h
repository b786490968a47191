// A service of which a world has one: input, physics, sound and the like.
#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace Quorvale {

// The points of a frame at which systems run, in order.
enum class Phase {
  Pointers,    // Before new components start.
  FixedStep,   // After the components' FixedUpdate, once for each fixed step.
  Navigation,  // Before Update.
  Animation,
  Late,        // After LateUpdate.
  EndOfFrame,  // After deferred destruction.
};

class System : public Referent {
 public:
  virtual void Run(Phase /*phase*/) {}
};

namespace Detail {

std::size_t NewSystemIndex();
System& FindOrMakeSystem(std::size_t index, std::unique_ptr<System> (*make)());

}  // namespace Detail

// The current world's T, made on first use. Systems outlive the world's objects and assets, and
// end in the reverse of the order in which their constructors finished.
template <class T>
T& Service() {
  static const std::size_t kIndex = Detail::NewSystemIndex();
  return static_cast<T&>(Detail::FindOrMakeSystem(
      kIndex, []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
}

}  // namespace Quorvale
