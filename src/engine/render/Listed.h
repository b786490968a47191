// A component that the renderer finds in a list of all of its kind that are enabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

template <class T>
class Listed : public Component {
 public:
  static const std::vector<T*>& AllEnabled() { return list_; }  // Oldest first.

  void OnEnable() override { list_.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(list_, static_cast<T*>(this)); }

 private:
  static inline std::vector<T*> list_;
};

}  // namespace Quorvale
