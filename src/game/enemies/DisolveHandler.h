// Fades a whole body in and out by dissolving it.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class ModelRenderer;

class DisolveHandler : public Component {
 public:
  static void Describe(Description<DisolveHandler>& type);

  void Awake() override;

  // Goes on from however much of the body shows now.
  void SetBodyParts(bool visible) { Restart(fade_, FadeTo(visible ? 0 : 1)); }
  // As the last completed fade left it.
  bool IsFullyDissolved() const { return isFullyDissolved_; }

  float dissolveRate = 0.0125F;  // In each step.
  float refreshRate = 0.025F;    // Seconds between steps.

 private:
  Routine FadeTo(float target);

  std::vector<Ref<ModelRenderer>> childRenderers_;
  RoutineHandle fade_;
  bool isFullyDissolved_ = false;
};

}  // namespace Quorvale
