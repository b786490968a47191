/*
 * Starts and stops voices in Audio's shared list on behalf of one component. A source holds no
 * playing state of its own: Play and PlayOneShot add voices that point back at it, and Stop and
 * IsPlaying search for them. The output falls silent at its next EndFrame, once a removed voice is
 * no longer sounded.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(AudioSource);

void AudioSource::Describe(Description<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("playOnAwake", &AudioSource::playOnAwake);
  type.Field("group", &AudioSource::group);
  type.Field("spatialBlend", &AudioSource::spatialBlend);
  type.Field("minDistance", &AudioSource::minDistance);
  type.Field("maxDistance", &AudioSource::maxDistance);
  type.Field("rolloff", &AudioSource::rolloff);
  type.Field("reverb", &AudioSource::reverb);
  type.Field("bypassListener", &AudioSource::bypassListener);
  // Play is overloaded and PlayOneShot has a default argument, which a member pointer would lose,
  // so both go through lambdas.
  type.Operation("Play", [](AudioSource& source) { source.Play(); });
  type.Operation("PlayOneShot", [](AudioSource& source, const Asset<AudioClip>& shot) {
    source.PlayOneShot(shot);
  });
  type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  std::vector<Voice>& voices = Service<Audio>().voices_;
  // This comes before the check, so Play without a clip still cuts off the last one. One-shots
  // carry on.
  std::erase_if(voices, [&](const Voice& voice) { return voice.source == this && !voice.oneShot; });
  if (clip && CanPlay()) Service<Audio>().Begin({.source = this, .clip = clip});
}

void AudioSource::Play(Asset<AudioClip> newClip) {
  clip = std::move(newClip);
  Play();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
  if (!shot || !CanPlay()) return;
  Service<Audio>().Begin({.source = this, .clip = shot, .volume = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
  std::erase_if(Service<Audio>().voices_, [&](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
  // A paused voice stays in the list and still counts as playing.
  return std::ranges::any_of(Service<Audio>().Voices(),
                             [&](const Voice& voice) { return voice.source == this; });
}

float AudioSource::Attenuation(float distance) const {
  if (distance >= maxDistance) return 0;
  if (distance <= minDistance) return 1;
  // Past the two checks the near distance must be below the far one, so the range is not zero.
  const float left = 1 - InverseLerp(minDistance, maxDistance, distance);
  constexpr float kFadeShare = 0.3F;  // Of the range, at its far end.
  // With distances 1.5 and 25, at 13.25 half the range is left: linear gives 0.5, logarithmic 1.5
  // / 13.25, or about 0.11. At 21.475 only 0.15 is left, so the logarithmic value is halved to
  // about 0.035, on its way to silence at 25.
  return rolloff == Rolloff::Linear ? left : minDistance / distance * Clamp01(left / kFadeShare);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace Quorvale
