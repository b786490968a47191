// The Doctor's voice, in the player's language, his footsteps and the chase music.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Animator;
class AudioClip;
struct AudioClipData;
class AudioSource;

class DoctorAudioClipManager : public Component {
 public:
  static void Describe(Description<DoctorAudioClipManager>& type);

  void Validate() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Each may come up empty, by its set's chance.
  Asset<AudioClip> GetOperationClip() const;
  Asset<AudioClip> GetOnChaseStartClip() const;
  Asset<AudioClip> GetNoiseDetactionStateClip() const;
  Asset<AudioClip> GetSearchingStateClip() const;
  Asset<AudioClip> GetPlayerHidingClip() const;
  Asset<AudioClip> GetOnHitClip() const;
  Asset<AudioClip> GetChaseBgmClip() const;

  // These do nothing with an empty clip.
  void PlayAudioSource(const Asset<AudioClip>& clip);
  void PlayFootStepSource(const Asset<AudioClip>& clip);
  void PlayBgmSource(const Asset<AudioClip>& clip);
  void StopBgmSource();

  // Draws a line and speaks it. Returns false, without drawing, if he is already speaking.
  bool Say(Asset<AudioClip> (DoctorAudioClipManager::*draw)() const);

  Asset<AudioClipData> footStepClipData;
  float StepInterval = 0.5F;
  float SprintStepInterval = 0.3F;
  Asset<AudioClipData> operationClipData;
  Asset<AudioClipData> chaseClipsData;
  Asset<AudioClipData> searchingClipsData;
  Asset<AudioClipData> noiseDetactionClipsData;
  Asset<AudioClipData> playerHidingClipsData;
  Asset<AudioClipData> operationClipDataEnglish;
  Asset<AudioClipData> chaseClipsDataEnglish;
  Asset<AudioClipData> searchingClipsDataEnglish;
  Asset<AudioClipData> noiseDetactionClipsDataEnglish;
  Asset<AudioClipData> playerHidingClipsDataEnglish;
  Asset<AudioClipData> onHitClipData;
  Asset<AudioClipData> ChaseBgmData;
  Ref<AudioSource> dailogSource;
  Ref<AudioSource> footStepSource;
  Ref<AudioSource> bgmAudioSource;
  bool isChasing = false;
  bool isMoving = false;

 private:
  void ReadGait();
  void PlayStep();

  Ref<Animator> animator_;
  float nextStepTime_ = 0;
  int lastStep_ = 0;
};

}  // namespace Quorvale
