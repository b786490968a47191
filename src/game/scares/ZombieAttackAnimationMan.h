// The last scene: when the lift brings the player to the basement, one of the dead gets up, and
// the end screen follows.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class ClipPlayer;
class FloorLiftStation;

class ZombieAttackAnimationMan : public Component {
 public:
  static void Describe(Description<ZombieAttackAnimationMan>& type);

  void Start() override;

  void ToBeReady();
  void StartAnimation(Ref<FloorLiftStation> station);

  Ref<ClipPlayer> AnimationMain;
  Ref<ClipPlayer> ZombieAimation;
  Ref<SceneObject> CameraStick;
  float whoAreYouDialog = 0;
  float DeadBodyDialog = 0;
  float ToBeContinuePanelShow = 0;  // The end screen comes this long, less whoAreYouDialog, in.
  Ref<AudioSource> BGM;
  Asset<AudioClip> ZombieAttackAudioHindi;
  Asset<AudioClip> ZombieAttackAudioEnglish;

 private:
  Routine PlayToTheEnd();
};

}  // namespace Quorvale
