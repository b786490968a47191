// Drives the ticks of TimedGameEvents. It lives under the keeper of persistent objects, and only
// the first to start runs the loop.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class TimedEventsController : public Component {
 public:
  static constexpr int HALF_SECONDS = 500;  // The period of a tick, in milliseconds.

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ResetTimmerEvents();

 private:
  void OnSceneLoaded(const std::string& sceneName);
  Routine TriggerTimedEvents();

  static inline RoutineHandle loop_;
};

}  // namespace Quorvale
