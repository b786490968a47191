/*
 * Switches the lamps through routines that share one step, Blink, which sets them and draws the
 * wait until the next switch. Routines may overlap, and they meet in the shared pace and the burst
 * flag: the pace set last drives them all, and clearing the flag ends every burst. Flickers and
 * bursts finish by putting the lamps in the state of lightStage, so turning the light on or off
 * during an effect decides how it ends.
 */
#include "game/scares/FlickeringLightEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(FlickeringLightEffect);

void FlickeringLightEffect::Describe(Description<FlickeringLightEffect>& type) {
  using Self = FlickeringLightEffect;
  type.Field("PlayOnAwake", &Self::PlayOnAwake);
  type.Field("lightSources", &Self::lightSources);
  type.Field("lightStage", &Self::lightStage);
  type.Field("minTSlow", &Self::minTSlow);
  type.Field("maxTSlow", &Self::maxTSlow);
  type.Field("minTMedium", &Self::minTMedium);
  type.Field("maxTMedium", &Self::maxTMedium);
  type.Field("minTFast", &Self::minTFast);
  type.Field("maxTFast", &Self::maxTFast);
  type.Field("minTVeryFast", &Self::minTVeryFast);
  type.Field("maxTVeryFast", &Self::maxTVeryFast);
  type.Field("lightOnAS", &Self::lightOnAS);
  type.Field("lightRunAS", &Self::lightRunAS);
  type.Field("lightOffAS", &Self::lightOffAS);
  type.Operation("turnOnLight", &Self::turnOnLight);
  type.Operation("turnOffLight", &Self::turnOffLight);
  type.Operation("FlickeringEffect", &Self::FlickeringEffect);
  type.Operation("scaryEffect", &Self::scaryEffect);
  type.Operation("allRefresh", &Self::allRefresh);
  type.Operation("turnOffLightFor", &Self::turnOffLightFor);
}

void FlickeringLightEffect::Start() {
  // 0 seconds picks the endless flicker, which draws its own styles, so the style given here has
  // no effect.
  if (PlayOnAwake) FlickeringEffect(0, 0);
}

void FlickeringLightEffect::turnOnLight() {
  if (lightOnAS) lightOnAS->Play();
  if (lightRunAS) lightRunAS->Play();
  lightStage = true;
  SwitchLights(true);
}

void FlickeringLightEffect::turnOffLight() {
  if (lightOnAS) lightOnAS->Stop();
  if (lightRunAS) lightRunAS->Stop();
  if (lightOffAS) lightOffAS->Play();
  lightStage = false;
  SwitchLights(false);
}

void FlickeringLightEffect::FlickeringEffect(float seconds, float style) {
  flickeringIE = StartRoutine(seconds == 0 ? FlickerForEver() : Flicker(seconds, style));
}

void FlickeringLightEffect::scaryEffect(float seconds, int style) {
  sharedPace_ = PaceOf(static_cast<float>(style));
  // Burst tests this before its first blink, so it is set before the routine starts.
  effectPlay_ = true;
  StartRoutine(Burst(*sharedPace_));
  StartRoutine(EndBurstAfter(seconds));
}

void FlickeringLightEffect::allRefresh() {
  sharedPace_.reset();
  effectPlay_ = false;
}

void FlickeringLightEffect::turnOffLightFor(float seconds) {
  // lightStage is left as it was, so ComeBackAfter can tell whether the light was on.
  SwitchLights(false);
  if (seconds != 0) StartRoutine(ComeBackAfter(seconds));
}

FlickeringLightEffect::Pace FlickeringLightEffect::PaceOf(float style) const {
  // The middle tests are exact: 2 is medium, but 2.4 is very fast, as 4 is.
  if (style <= 1) return {minTSlow, maxTSlow};
  if (style == 2) return {minTMedium, maxTMedium};
  if (style == 3) return {minTFast, maxTFast};
  return {minTVeryFast, maxTVeryFast};
}

void FlickeringLightEffect::SwitchLights(bool on) const {
  for (const Ref<Light>& light : lightSources) light->SetEnabled(on);
}

float FlickeringLightEffect::Blink(bool on, Pace pace) const {
  SwitchLights(on);
  if (lightRunAS) {
    lightRunAS->pitch = Random::Range(0.8F, 2.0F);
    lightRunAS->volume = Random::Range(0.5F, 1.0F);
  }
  // The caller's own pace counts only when no shared one is set, as after another effect has ended
  // and cleared it.
  pace = sharedPace_.value_or(pace);
  return Random::Range(pace.minT, pace.maxT);
}

Routine FlickeringLightEffect::Flicker(float seconds, float style) {
  if (lightRunAS) lightRunAS->Stop();
  const Pace pace = PaceOf(style);
  sharedPace_ = pace;
  bool on = true;
  // Time is checked between waits, so the last one may run over: for 2 seconds, waits of 0.9, 0.8
  // and 0.7 end it at 2.4.
  for (float elapsed = 0; elapsed < seconds; on = !on) {
    const float wait = Blink(on, pace);
    co_await RealSeconds(wait);
    // No wait is shorter than a frame, so even a pace of 0 gets to the end.
    elapsed += std::max(wait, Time::Delta(Clock::Real));
  }
  // The last blink may have left the lamps either way.
  SwitchLights(lightStage);
  sharedPace_.reset();
}

Routine FlickeringLightEffect::FlickerForEver() {
  for (;;) {
    // A round lasts at least 1 second, so this endless loop cannot spin without waiting.
    const float seconds = Random::Range(1.0F, 5.0F);
    co_await Flicker(seconds, Random::Range(1.0F, 5.0F));
  }
}

Routine FlickeringLightEffect::Burst(Pace pace) {
  if (lightRunAS) lightRunAS->Stop();
  // The flag is read after each wait, so a burst ends up to one wait later than the refresh.
  for (bool on = true; effectPlay_; on = !on) co_await RealSeconds(Blink(on, pace));
  SwitchLights(lightStage);
}

Routine FlickeringLightEffect::EndBurstAfter(float seconds) {
  co_await RealSeconds(seconds);
  allRefresh();
}

Routine FlickeringLightEffect::ComeBackAfter(float seconds) {
  co_await RealSeconds(seconds);
  // A light that was off stays off here, yet the burst below still flashes it before it goes dark
  // again.
  if (lightStage) turnOnLight();
  const auto burstSeconds = static_cast<float>(Random::Range(1, 8));
  scaryEffect(burstSeconds, Random::Range(2, 6));
}

}  // namespace Quorvale
