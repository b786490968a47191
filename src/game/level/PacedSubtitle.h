// Shows a device's subtitles one at a time, however fast the player taps.
#pragma once

#include "engine/scene/Routine.h"

namespace Quorvale {

class Component;
enum class SubtitleType;

class PacedSubtitle {
 public:
  // Does nothing until a second of real time after the last one has ended.
  void Show(Component& owner, SubtitleType subtitle, int seconds);

 private:
  RoutineHandle pacing_;
};

}  // namespace Quorvale
