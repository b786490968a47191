/*
 * Puts named entries on audio sources. An entry copies its clip and settings to a source and
 * remembers that source; AudioPack adds the mixer group to this. SingleAudioSourcePack plays all
 * its entries on one source, which Initilize must supply first: Cue stops it and loads the entry,
 * and the Play methods then start it.
 */
#include "game/core/AudioPack.h"

#include "engine/scene/Description.h"

namespace Quorvale {

void AudioDataSet::Describe(Description<AudioDataSet>& type) {
  type.Field("name", &AudioDataSet::name).Required();
  type.Field("clip", &AudioDataSet::clip);
  type.Field("volume", &AudioDataSet::volume);
  type.Field("pitch", &AudioDataSet::pitch);
  type.Field("loop", &AudioDataSet::loop);
}

void AudioDataSet::refresSource(Ref<AudioSource> mainSource) {
  // An empty reference leaves the entry bound to its earlier source, if it had one.
  if (!mainSource) return;
  source = mainSource;
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->loop = loop;
}

void AudioPack::Describe(Description<AudioPack>& type) {
  AudioDataSet::Describe(type);
  type.Field("EnglishClips", &AudioPack::EnglishClips);
  type.Field("outputAudioMixerGroup", &AudioPack::outputAudioMixerGroup);
}

// Hides the base method without overriding it, as neither is virtual. A call through AudioDataSet
// would leave the mixer group unset.
void AudioPack::refresSource(Ref<AudioSource> mainSource) {
  AudioDataSet::refresSource(mainSource);
  if (mainSource) mainSource->group = outputAudioMixerGroup;
}

void AudioPack::ReloadEnglishClip() const {
  // The source is used without a test, so refresSource must have bound one before.
  if (EnglishClips) source->Play(EnglishClips);
}

void SingleAudioSourcePack::Describe(Description<SingleAudioSourcePack>& type) {
  type.Field("outputAudioMixerGroup", &SingleAudioSourcePack::outputAudioMixerGroup);
  type.Field("AllAudioSets", &SingleAudioSourcePack::AllAudioSets);
}

void SingleAudioSourcePack::Initilize(Ref<AudioSource> source) {
  constexpr float kEarshot = 10;
  MainAudioSource = source;
  source->group = outputAudioMixerGroup;
  // With linear rolloff from 0 to 10, a positioned sound heard from 5 away has about half its
  // volume.
  source->minDistance = 0;
  source->maxDistance = kEarshot;
  source->rolloff = Rolloff::Linear;
}

void SingleAudioSourcePack::PlayAudio(std::string_view name) {
  if (Cue(name)) MainAudioSource->Play();
}

void SingleAudioSourcePack::PlayAudio(std::string_view name, float volume, float pitch) {
  // PlayWith runs after Cue, so the given volume and pitch replace the entry's own; its clip and
  // loop setting stay.
  if (Cue(name)) PlayWith(volume, pitch, 0);
}

void SingleAudioSourcePack::PlayAudio3D(std::string_view name, float volume, float pitch,
                                        const SceneObject& audioCenterPoint) {
  if (!Cue(name)) return;
  // Reached only once the entry is found, so an unknown name does not move the source.
  MainAudioSource->Object().SetPosition(audioCenterPoint.Position());
  PlayWith(volume, pitch, 1);
}

// Stops the source and puts the named entry on it.
bool SingleAudioSourcePack::Cue(std::string_view name) {
  if (!MainAudioSource) {
    Log::Error("Refrence not found: the sound library has not started");
    return false;
  }
  // Stops before it searches: even a name that is not found ends the current sound.
  MainAudioSource->Stop();
  AudioDataSet* entry = FindSound(AllAudioSets, name);
  if (entry != nullptr) entry->refresSource(MainAudioSource);
  return entry != nullptr;
}

void SingleAudioSourcePack::PlayWith(float volume, float pitch, float spatialBlend) const {
  MainAudioSource->volume = volume;
  MainAudioSource->pitch = pitch;
  MainAudioSource->spatialBlend = spatialBlend;
  MainAudioSource->Play();
}

}  // namespace Quorvale
