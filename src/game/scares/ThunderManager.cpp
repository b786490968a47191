/*
 * Each frame compares the clock with the last thunder plus a drawn period, and once that has
 * passed starts a flash and a random sound together, then draws the next period. The flash runs as
 * a routine of its own, toggling LightMat after random waits until count_ runs out.
 */
#include "game/scares/ThunderManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(ThunderManager);

void ThunderManager::Describe(Description<ThunderManager>& type) {
  type.Field("LightMat", &ThunderManager::LightMat).Required();
  type.Field("anonymousWaitTime", &ThunderManager::anonymousWaitTime);
  type.Field("maxWaitTime", &ThunderManager::maxWaitTime);
  type.Field("ThunderPeriodMin", &ThunderManager::ThunderPeriodMin);
  type.Field("ThunderPeriodMax", &ThunderManager::ThunderPeriodMax);
  type.Field("thunderSounds", &ThunderManager::thunderSounds).AtLeast(1);
  type.Field("audioSource", &ThunderManager::audioSource).Required();
  type.Operation("DecreaseVolume", &ThunderManager::DecreaseVolume);
  type.Operation("IncreaseVolume", &ThunderManager::IncreaseVolume);
}

// The scene's bounds only time the first thunder.
void ThunderManager::Start() {
  ThunderPeriod = Random::Range(ThunderPeriodMin, ThunderPeriodMax);
  ThunderPeriodMin = 10;
  ThunderPeriodMax = 30;
}

void ThunderManager::Update() {
  if (Time::Now() <= LastThunderTime + ThunderPeriod) return;
  LastThunderTime = Time::Now();
  // Set before Flash starts, since that counts it down. The upper bound is left out, so this gives
  // 3 to 7 toggles.
  count_ = Random::Range(3, 8);
  StartRoutine(Flash());
  audioSource->Play(Random::Pick(thunderSounds));
  ThunderPeriod = Random::Range(ThunderPeriodMin, ThunderPeriodMax);
}

void ThunderManager::SetStorm(float volume, float shortestPeriod, float longestPeriod) {
  // RainSFX sets this volume too, and the later of the two stands.
  audioSource->volume = volume;
  ThunderPeriodMin = shortestPeriod;
  ThunderPeriodMax = longestPeriod;
}

Routine ThunderManager::Flash() {
  do {
    co_await GameSeconds(Random::Range(anonymousWaitTime, maxWaitTime));
    LightMat->SetActive(!LightMat->Active());
  } while (--count_ > 0);
  // From dark, 3 toggles go on, off, on, so an odd count would leave the light burning.
  LightMat->SetActive(false);
}

}  // namespace Quorvale
