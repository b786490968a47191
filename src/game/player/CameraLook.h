// The kit's plain look. Without a view target it does nothing, not even shake.
#pragma once

#include "game/player/LookBase.h"

namespace Quorvale {

class CameraLook : public LookBase {
 public:
  void Awake() override;
  void LateUpdate() override;

  static inline Ref<CameraLook> Instance;
};

}  // namespace Quorvale
