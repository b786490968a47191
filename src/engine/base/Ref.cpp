/*
 * Gives each Referent a slot in a shared table of generations, against which a Ref checks the
 * number it remembered. Destruction raises the generation before the slot is offered for reuse, so
 * old Refs read as empty even when a new object takes the slot.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/base/Log.h"

namespace Quorvale {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> slots;
  return slots;
}

}  // namespace

Referent::Referent() {
  if (FreeSlots().empty()) {
    slot_ = static_cast<std::uint32_t>(Generations().size());
    Generations().push_back(0);
  } else {
    slot_ = FreeSlots().back();
    FreeSlots().pop_back();
  }
}

Referent::~Referent() {
  ++Generations()[slot_];
  FreeSlots().push_back(slot_);
}

std::string Referent::Label() const {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view qualified = name ? name.get() : "";
  // "Quorvale::Door" becomes "Door". Without a colon, rfind gives npos, and adding 1 wraps to 0,
  // keeping the whole name.
  return std::string(qualified.substr(qualified.rfind(':') + 1));
}

std::vector<std::uint32_t>& Referent::Generations() {
  // Starts with one entry, so the first slot handed out is 1 and 0 can mean no target.
  static std::vector<std::uint32_t> generations(1);
  return generations;
}

void ThrowEmptyRef(std::string_view typeName) {
  throw std::logic_error(fmt::format("used an empty reference to a {}", typeName));
}

void ReportFailure(const Ref<const Referent>& owner, const std::exception& failure) {
  // The owner may have died in its own callback, so it is tested before being asked for its label.
  Log::Error("{}: {}", owner ? owner->Label() : "A destroyed object", failure.what());
}

}  // namespace Quorvale
