// Lets the hands, and the torch's beam with them, trail a little behind the camera as it turns.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class FPSHandRotator : public Component {
 public:
  static void Describe(Description<FPSHandRotator>& type);

  void Awake() override;
  void LateUpdate() override;

  static inline Ref<FPSHandRotator> Instance;

  Ref<SceneObject> target;  // What the hands turn towards.
  Ref<SceneObject> positionTarget;
  float speed = 2.5F;
};

}  // namespace Quorvale
