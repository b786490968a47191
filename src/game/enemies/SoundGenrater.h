// The hub for noises that the Doctor goes to look into. The G key makes one at this object.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class SoundGenrater : public Component {
 public:
  static inline Event<Vec3> onSenceNoise;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  static void GenrateSound(const Vec3& position) { onSenceNoise.Raise(position); }
};

}  // namespace Quorvale
