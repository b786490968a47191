// Content that is loaded by name once for each world and shared by all its users.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace Quorvale {

template <class T>
using Asset = std::shared_ptr<T>;

// Defined in Description.h.
template <class T>
Asset<T> LoadDescribedAsset(const std::string& name);

namespace Detail {
std::shared_ptr<void>& AssetSlot(const std::type_info& type, const std::string& name);
}

// T either has `static Load(const std::string& name)`, giving a T or an Asset<T>, or describes its
// fields and is read from "<T::kFolder>/<name>.yaml". Throws ContentError.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
  using Mutable = std::remove_const_t<T>;
  std::shared_ptr<void>& slot = Detail::AssetSlot(typeid(T), name);
  if (!slot) {
    if constexpr (requires { Asset<Mutable>(T::Load(name)); }) {
      slot = Asset<Mutable>(T::Load(name));
    } else if constexpr (requires { T::Load(name); }) {
      slot = std::make_shared<Mutable>(T::Load(name));
    } else {
      slot = LoadDescribedAsset<Mutable>(name);
    }
  }
  return std::static_pointer_cast<T>(slot);
}

}  // namespace Quorvale
