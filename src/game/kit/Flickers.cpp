/*
 * Switches lights off and on at random intervals. FlickableObject polls FlickIt each frame and
 * runs one Blink after another while it is set; FlickerNow sets it for a second. LightFlicker
 * instead runs a single looping routine that changes its light and its model's glow together.
 */
#include "game/kit/Flickers.h"

#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(FlickableObject);
QUORVALE_COMPONENT(LightFlicker);

void FlickableObject::Describe(Description<FlickableObject>& type) {
  type.Field("FlickIt", &FlickableObject::FlickIt);
  type.Operation("FlickerNow", &FlickableObject::FlickerNow);
}

void FlickableObject::Start() {
  constexpr float kRangeDivisor = 1.5F;
  light_ = Object().Get<Light>();
  particle_ = Object().Get<ParticleSystem>();
  if (light_) light_->range /= kRangeDivisor;
}

void FlickableObject::Update() {
  // Waiting for the last blink to end keeps two from overlapping. Blink ends lit, so clearing
  // FlickIt does not leave the light dark.
  if (FlickIt && !blink_.Running()) blink_ = StartRoutine(Blink());
}

Routine FlickableObject::Basla() {
  FlickIt = true;
  co_await GameSeconds(1);
  FlickIt = false;
}

Routine FlickableObject::Blink() {
  constexpr float kShortest = 0.01F;
  constexpr float kLongest = 0.2F;
  SetLit(false);
  co_await GameSeconds(Random::Range(kShortest, kLongest));
  SetLit(true);
  co_await GameSeconds(Random::Range(kShortest, kLongest));
}

void FlickableObject::SetLit(bool lit) {
  if (light_) {
    light_->SetEnabled(lit);
  } else {
    lit ? particle_->Play() : particle_->Stop();
  }
}

void LightFlicker::Describe(Description<LightFlicker>& type) {
  type.Field("isFlicking", &LightFlicker::isFlicking);
  type.Field("light", &LightFlicker::light).Required();
  type.Field("meshRenderer", &LightFlicker::meshRenderer).Required();
}

Routine LightFlicker::Flicker() {
  const float startIntensity = light->intensity;
  // Drawn once, so each light keeps its own tempo: a pace of 0.1 gives waits of 0.05 to 0.15
  // seconds.
  const float pace = Random::Range(0.0F, 0.1F);
  const auto shine = [&](float share) {
    light->intensity = startIntensity * share;
    meshRenderer->glow = share;
  };
  isFlicking = true;
  // Tested only between bursts, each of 3 to 7 blinks that end at full intensity.
  while (isFlicking) {
    co_await GameSeconds(static_cast<float>(Random::Range(2, 5)));
    light->SetEnabled(true);
    for (int blinks = Random::Range(3, 8); blinks > 0; --blinks) {
      const float seconds = pace * Random::Range(0.5F, 1.5F);
      co_await GameSeconds(seconds);
      shine(0);
      co_await GameSeconds(seconds);
      shine(1);
    }
  }
}

}  // namespace Quorvale
