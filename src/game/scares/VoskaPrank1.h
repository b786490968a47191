// The vent prank: something walks the duct overhead while the hero talks himself calm, and then a
// doll leaps at him. It runs once, and its end releases Pari.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class PlayerTriggerCallBack;

class VoskaPrank1 : public Component {
 public:
  static void Describe(Description<VoskaPrank1>& type);

  void Start() override;

  void EnableJumpScare();
  void OnActive();
  void onComplete();

  Ref<SceneObject> CameraFoucsPoint;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> backGroundMusic;
  Ref<AudioSource> JumpScareAudio;
  Ref<SceneObject> VoskaPelmoModel;
  Asset<AudioClip> BrickFall;
  Asset<AudioClip> VentWalk;
  Asset<AudioClip> JumpScare;
  float PlayVentSoundWait = 0;   // From the start of the prank,
  float JumpScareSoundWait = 0;  // as is this.
  bool isComplete = false;       // Set as soon as it starts.
  Event<> OnPrankComplete;
  float fCamShakeImpulse = 0;
  Ref<PlayerTriggerCallBack> PlayerTrigger;

 private:
  void AimDoll();
  Routine PlaySounds();
  Routine PlayReactions();
};

}  // namespace Quorvale
