// The names of types and enumerators, taken from the compiler so that no list has to repeat them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Quorvale {
namespace Detail {

// The last identifier of the one template argument in a function's signature.
constexpr std::string_view ArgumentName(std::string_view signature) {
  signature = signature.substr(signature.find("= ") + 2);
  signature = signature.substr(0, signature.find_first_of(";]"));
  if (signature.starts_with('(') && !signature.starts_with("(anonymous")) return {};  // A cast.
  return signature.substr(signature.rfind(':') + 1);
}

template <auto kValue>
constexpr std::string_view EnumeratorName() {
  return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum, int... kValues>
constexpr auto EnumeratorNames(std::integer_sequence<int, kValues...> /*values*/) {
  return std::array{EnumeratorName<static_cast<Enum>(kValues)>()...};
}

}  // namespace Detail

template <class T>
constexpr std::string_view TypeName() {
  return Detail::ArgumentName(__PRETTY_FUNCTION__);
}

// By value, for a scoped enumeration within 0..127; empty where a value has no enumerator.
template <class Enum>
inline constexpr auto kEnumNames =
    Detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 128>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

// The first letter may be of either case, so that files can say `additive` for `Additive`.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  constexpr char kCaseBit = 0x20;
  for (std::size_t i = 0; i < kEnumNames<Enum>.size() && !name.empty(); ++i) {
    const std::string_view known = kEnumNames<Enum>[i];
    if (known.size() == name.size() && (known[0] | kCaseBit) == (name[0] | kCaseBit) &&
        known.substr(1) == name.substr(1)) {
      return static_cast<Enum>(i);
    }
  }
  return std::nullopt;
}

}  // namespace Quorvale
