// Periodic ticks of game time, for work that need not be done every frame. Each passes the game
// time of the tick. All subscribers are dropped on a retry and when the home scene has loaded.
#pragma once

#include "engine/base/Event.h"

namespace Quorvale {

struct TimedGameEvents {
  static inline Event<float> OnHalfSecondTimedEvent;
  static inline Event<float> OnOneSecondTimedEvent;
  static inline Event<float> OnTwoSecondTimedEvent;
  static inline Event<float> OnThreeSecondTimedEvent;
  static inline Event<float> OnFiveSecondTimedEvent;
};

}  // namespace Quorvale
