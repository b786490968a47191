// Now and then plays one of its clips from one of its spots, so that the building never seems
// empty.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace Quorvale {

class EnvironmentSoundHandler : public Component {
 public:
  static void Describe(Description<EnvironmentSoundHandler>& type);

  void StartEnvironmentSoundHandler();
  void StopEnvironmentSoundHandler();
  void EnvironmentSoundEvent();
  void SetNextSoundTime();
  void PlayEnvironmentSound();

  void Start() override;

  Ref<AudioSource> environmentAudioSource;
  std::vector<Asset<AudioClip>> EnvironmentAudioClips;
  std::vector<Ref<SceneObject>> AudioPointLocation;
  bool IsEnvironmentSoundEnabled = true;  // Setting it again does not restart the sounds.
  int MinSecondsBetweenSounds = 10;
  int MaxSecondsBetweenSounds = 120;
  int nextSoundTime = 0;
};

}  // namespace Quorvale
