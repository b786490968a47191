// The keeper: makes its object and all below it survive changes of scene. A later copy removes
// itself when it starts.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class PersistObjectsEachScenes : public Component {
 public:
  void Start() override;

  static inline Ref<PersistObjectsEachScenes> persistObjectsEachScenes;
};

}  // namespace Quorvale
