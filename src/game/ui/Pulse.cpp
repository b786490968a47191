/*
 * Fades the surface in and out along a cosine of real time, so the throb goes on while game time
 * stands still.
 */
#include "game/ui/Pulse.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(Pulse);

void Pulse::Describe(Description<Pulse>& type) {
  type.Field("period", &Pulse::period);
  type.Field("lowestAlpha", &Pulse::lowestAlpha);
}

void Pulse::Affect(Surface& surface) const {
  const float wave = std::cos(2 * kPi * Time::Now(Clock::Real) / period);
  // With the defaults, alpha is multiplied by 1 at 0 s, 0.65 at 0.3 s and 0.3 at 0.6 s.
  surface.alpha *= Lerp(lowestAlpha, 1.0F, 0.5F + 0.5F * wave);
}

}  // namespace Quorvale
