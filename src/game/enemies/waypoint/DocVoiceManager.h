// What is heard of the waypoint Doctor: a line now and then, and a sound that swells as he chases.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class DoctorControl;
struct Prefab;

// Plays a clip with a slightly different volume and pitch each time.
void PlayVaried(AudioSource& source, Asset<AudioClip> clip);

class DocVoiceManager : public Component {
 public:
  static void Describe(Description<DocVoiceManager>& type);

  void Start() override;
  void Update() override;
  void OnDisable() override { dialogue_.Stop(); }

  std::vector<Asset<AudioClip>> chassing;
  std::vector<Asset<AudioClip>> searching;
  Asset<Prefab> creepyAudio;  // With a CreepyAudioOnChase; a copy follows the player.
  Ref<SceneObject> player;
  float detectionRange = 10;
  float dialogueCooldown = 20;
  Ref<AudioSource> audioSource;
  Ref<DoctorControl> doctorControl;

 private:
  Routine KeepTalking();

  RoutineHandle dialogue_;
};

class CreepyAudioOnChase : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<AudioSource> m_AudioSource;
  Ref<Quorvale::DoctorControl> DoctorControl;
  bool isPlaying = false;
};

}  // namespace Quorvale
