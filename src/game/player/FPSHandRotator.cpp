/*
 * Puts the hands at one target's position without delay but eases their rotation towards another,
 * so that only the turning lags.
 */
#include "game/player/FPSHandRotator.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(FPSHandRotator);

void FPSHandRotator::Describe(Description<FPSHandRotator>& type) {
  type.Field("target", &FPSHandRotator::target).Required();
  type.Field("positionTarget", &FPSHandRotator::positionTarget).Required();
  type.Field("speed", &FPSHandRotator::speed);
}

void FPSHandRotator::Awake() { Instance = this; }

void FPSHandRotator::LateUpdate() {
  const Vec3 position = positionTarget->Position();
  const Quat aim = LookRotation(target->Position() - position);
  // At speed 2.5 and a frame of 0.02 seconds the blend is 0.05, a twentieth of the way.
  Object().SetPose(position, Lerp(Object().Rotation(), aim, speed * Time::Delta()));
}

}  // namespace Quorvale
