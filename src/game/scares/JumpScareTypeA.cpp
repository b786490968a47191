/*
 * Raises a start and an end event after two waits in game time, and counts the run only once the
 * end event has been raised.
 */
#include "game/scares/JumpScareTypeA.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(JumpScareTypeA);

void JumpScareTypeA::Describe(Description<JumpScareTypeA>& type) {
  type.Field("DelayStartTime", &JumpScareTypeA::DelayStartTime);
  type.Field("JumpScareTime", &JumpScareTypeA::JumpScareTime);
  type.Field("OnStartEvent", &JumpScareTypeA::OnStartEvent);
  type.Field("OnEndEvent", &JumpScareTypeA::OnEndEvent);
  type.Field("MaxCompleteCount", &JumpScareTypeA::MaxCompleteCount);
  type.Operation("StartJumpScare", &JumpScareTypeA::StartJumpScare);
}

void JumpScareTypeA::StartJumpScare() {
  // With a maximum of 1, the call after a finished run finds 1 < 1 false and switches the object
  // off.
  if (Object().Active() && CompleteCount < MaxCompleteCount) {
    StartRoutine(Run());
  } else {
    Object().SetActive(false);
  }
}

Routine JumpScareTypeA::Run() {
  co_await GameSeconds(DelayStartTime);
  OnStartEvent.Raise();
  co_await GameSeconds(JumpScareTime);
  OnEndEvent.Raise();
  ++CompleteCount;
}

}  // namespace Quorvale
