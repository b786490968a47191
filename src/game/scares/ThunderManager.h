// The storm: now and then it flashes the lightning and rolls the thunder.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;

class ThunderManager : public Component {
 public:
  static void Describe(Description<ThunderManager>& type);

  void Start() override;
  void Update() override;

  // Quiet and rare, or loud and frequent. The period already drawn stands.
  void DecreaseVolume() { SetStorm(0.15F, 30, 60); }
  void IncreaseVolume() { SetStorm(1, 10, 30); }

  Ref<SceneObject> LightMat;
  float anonymousWaitTime = 0;  // The shortest and longest waits between two toggles of a flash.
  float maxWaitTime = 0;
  float LastThunderTime = 0;
  float ThunderPeriod = 0;
  float ThunderPeriodMin = 5;
  float ThunderPeriodMax = 10;
  std::vector<Asset<AudioClip>> thunderSounds;
  Ref<AudioSource> audioSource;

 private:
  void SetStorm(float volume, float shortestPeriod, float longestPeriod);
  Routine Flash();

  int count_ = 0;  // Toggles left, shared by flashes that overlap.
};

}  // namespace Quorvale
