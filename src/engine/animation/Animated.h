// A component that moves things in the frame's animation phase, after Update and before LateUpdate.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Animated : public Component {
 public:
  void OnEnable() override;

 protected:
  // Clips go first, so a figure that one of them moves or cues is posed in the same frame.
  enum class Turn { Clips, Figures };

  explicit Animated(Turn turn) : turn_(turn) {}

 private:
  friend class AnimationSystem;

  virtual void Animate() = 0;

  Turn turn_;
  bool enlisted_ = false;
};

}  // namespace Quorvale
