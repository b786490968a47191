// The torch in the player's hand.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioSource;
class Light;

class FlashLightScript : public Component {
 public:
  static void Describe(Description<FlashLightScript>& type);

  void Awake() override;
  void Update() override;

  // Puts the torch in his hand; he has to switch it on himself.
  void Grabbed();
  void FlashLight_Decision(bool decision);
  void PlayAudioBlueLight();
  void StopAudioBlueLight();

  static inline Ref<FlashLightScript> Instance;

  bool isGrabbed = false;
  Ref<class Light> Light;
  float BlueBattery = 100;
  Ref<AudioSource> audioSource;
  bool isOn = false;  // As the key last left it.
};

}  // namespace Quorvale
