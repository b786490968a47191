// The entries of the sound library: named clips with the settings that they are played with.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace Quorvale {

struct AudioDataSet {
  static void Describe(Description<AudioDataSet>& type);

  // Binds the entry to a source, which takes its clip and settings.
  void refresSource(Ref<AudioSource> mainSource);

  std::string name;
  Asset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  Ref<AudioSource> source;
};

// An entry with a mixer group of its own and, for a voice line, an English clip.
struct AudioPack : AudioDataSet {
  static void Describe(Description<AudioPack>& type);

  void refresSource(Ref<AudioSource> mainSource);
  // Plays the English clip on the bound source, if there is one.
  void ReloadEnglishClip() const;

  Asset<AudioClip> EnglishClips;
  MixerGroup outputAudioMixerGroup = MixerGroup::Master;
};

// Entries that share one source, so that each cuts off the last.
struct SingleAudioSourcePack {
  static void Describe(Description<SingleAudioSourcePack>& type);

  void Initilize(Ref<AudioSource> source);
  void PlayAudio(std::string_view name);
  void PlayAudio(std::string_view name, float volume, float pitch);
  void PlayAudio3D(std::string_view name, float volume, float pitch,
                   const SceneObject& audioCenterPoint);

  MixerGroup outputAudioMixerGroup = MixerGroup::Master;
  std::vector<AudioDataSet> AllAudioSets;
  Ref<AudioSource> MainAudioSource;

 private:
  bool Cue(std::string_view name);
  void PlayWith(float volume, float pitch, float spatialBlend) const;
};

// The first entry of exactly that name; if there is none, null and an error in the log.
template <class Entry>
Entry* FindSound(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found != entries.end()) return &*found;
  Log::Error("Refrence not found: there is no sound \"{}\"", name);
  return nullptr;
}

}  // namespace Quorvale
