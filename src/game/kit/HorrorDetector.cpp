/*
 * Turns Distance into sound and movement. MakeFeelForPlayer sets two volumes from it, and
 * ShakeTheObjectsAroundPlayer, once it is small enough, sends shakes and flickers to random
 * objects near the player. Both read Distance as it stands, so it has to be set before they are
 * called.
 */
#include "game/kit/HorrorDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "game/kit/CoinToss.h"
#include "game/kit/Flickers.h"
#include "game/kit/ShakableObject.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

QUORVALE_COMPONENT(HorrorDetector);

void HorrorDetector::Describe(Description<HorrorDetector>& type) {
  using Self = HorrorDetector;
  type.Field("Distance", &Self::Distance);
  type.Field("PlayerRange", &Self::PlayerRange);
  type.Field("PlayerRangeForShake", &Self::PlayerRangeForShake);
  type.Field("ShakeTimePeriod", &Self::ShakeTimePeriod);
  type.Field("FlickerTimePeriod", &Self::FlickerTimePeriod);
  type.Field("audioSourceBreathing", &Self::audioSourceBreathing).Required();
  type.Field("audioSourceShakingObjects", &Self::audioSourceShakingObjects).Required();
  type.Operation("MakeFeelForPlayer", &Self::MakeFeelForPlayer);
  type.Operation("ShakeTheObjectsAroundPlayer", &Self::ShakeTheObjectsAroundPlayer);
}

void HorrorDetector::MakeFeelForPlayer() {
  // With a range of 20, a Distance of 20 gives 0, 5 gives 0.75 and 0 gives 1.
  const float nearness = InverseLerp(PlayerRange, 0, Distance);
  audioSourceBreathing->volume = nearness;
  audioSourceShakingObjects->volume = nearness;
}

// Calls one method on the T components around the player, with a coin toss for each collider that
// has one. The caller's lastTime is updated here, so shaking and flickering keep separate clocks.
template <class T>
void HorrorDetector::DisturbHalf(void (T::*disturb)(), float period, float& lastTime) const {
  if (Time::Now() <= lastTime + period) return;
  lastTime = Time::Now();
  const Vec3 player = HeroPlayerScript::Instance->Object().Position();
  for (const auto& collider :
       Service<Physics>().OverlapSphere(player, PlayerRangeForShake, {.triggers = true})) {
    T* thing = collider->Object().template Get<T>();
    if (thing != nullptr && CoinToss()) (thing->*disturb)();
  }
}

void HorrorDetector::ShakeTheObjectsAroundPlayer() {
  constexpr float kRangeDivisor = 1.5F;
  // The default range of 20 puts the limit at about 13.3.
  if (Distance > PlayerRange / kRangeDivisor) return;
  DisturbHalf(&ShakableObject::Shake, ShakeTimePeriod, lastShakeTime_);
  DisturbHalf(&FlickableObject::FlickerNow, FlickerTimePeriod, lastFlickerTime_);
}

}  // namespace Quorvale
