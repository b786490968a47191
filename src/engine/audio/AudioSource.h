// Plays clips, either in the listener's head or from its object's place. Its settings may be
// changed at any time and hold for all that it is playing. Disabling it stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

namespace Quorvale {

// How a positioned sound fades between its two distances. Both end in silence.
enum class Rolloff { Logarithmic, Linear };

class AudioSource : public Component {
 public:
  static void Describe(Description<AudioSource>& type);

  // From the start, cutting off the last Play. With no clip, nothing plays.
  void Play();
  void Play(Asset<AudioClip> newClip);
  // Beside whatever else is playing, and never looped.
  void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
  // These two count the one-shots as well.
  void Stop();
  bool IsPlaying() const;

  // The share of the volume that is left at a distance.
  float Attenuation(float distance) const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;  // Whenever it is enabled.
  MixerGroup group = MixerGroup::Master;

  float spatialBlend = 0;  // 1 is fully positioned.
  float minDistance = 1.5F;
  float maxDistance = 25;
  Rolloff rolloff = Rolloff::Logarithmic;
  float reverb = 0;  // How much of the room an unpositioned sound gets; positioned ones get it all.

  bool bypassListener = false;  // Heard whatever the master volume, and while sound is paused.

 private:
  bool CanPlay() const { return Enabled() && Object().Active(); }
};

}  // namespace Quorvale
