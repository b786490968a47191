// Shows some objects only under the keyboard scheme, and others only under touch.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class SchemeObjects : public Component {
 public:
  static void Describe(Description<SchemeObjects>& type);
  // The scheme is not settled until the whole scene is awake, and a start comes a frame after a
  // panel is first shown: it takes both.
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }

  std::vector<Ref<SceneObject>> keyboard;
  std::vector<Ref<SceneObject>> touch;

 private:
  void Apply() const;
};

}  // namespace Quorvale
