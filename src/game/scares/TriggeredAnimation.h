// Fires a trigger of its object's animator, with a sound, the first few times the player enters a
// volume.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Animator;
class AudioSource;
class PlayerTriggerCallBack;

class TriggeredAnimation : public Component {
 public:
  static void Describe(Description<TriggeredAnimation>& type);

  void Start() override;

  void PlayAnimation();

  int Count = 1;
  Ref<PlayerTriggerCallBack> TriggerDetaction;
  Ref<AudioSource> audioSource;
  std::string AnimatorTrigger;

 private:
  Ref<Animator> animator_;
};

}  // namespace Quorvale
