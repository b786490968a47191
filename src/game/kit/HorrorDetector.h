// The signs that something is near: breathing and rattling that grow louder, and things around the
// player that shake and flicker. Whoever calls it keeps `Distance` up to date.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioSource;

class HorrorDetector : public Component {
 public:
  static void Describe(Description<HorrorDetector>& type);

  void MakeFeelForPlayer();
  void ShakeTheObjectsAroundPlayer();

  float Distance = 0;
  float PlayerRange = 20;
  float PlayerRangeForShake = 20;
  float ShakeTimePeriod = 4;
  float FlickerTimePeriod = 1;
  Ref<AudioSource> audioSourceBreathing;
  Ref<AudioSource> audioSourceShakingObjects;

 private:
  template <class T>
  void DisturbHalf(void (T::*disturb)(), float period, float& lastTime) const;

  float lastShakeTime_ = 0;
  float lastFlickerTime_ = 0;
};

}  // namespace Quorvale
