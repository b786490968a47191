// A scare in two timed steps, a start and an end, that runs a limited number of times. What the
// steps show and hide is bound in the scene.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class JumpScareTypeA : public Component {
 public:
  static void Describe(Description<JumpScareTypeA>& type);

  // A scare that is used up switches its object off instead.
  void StartJumpScare();

  float DelayStartTime = 0;
  float JumpScareTime = 0;
  Event<> OnStartEvent;
  Event<> OnEndEvent;
  int CompleteCount = 0;
  int MaxCompleteCount = 1;

 private:
  Routine Run();
};

}  // namespace Quorvale
