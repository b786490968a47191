// Pari's voice, in the player's language.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
struct AudioClipData;

class PariAudioClipManager : public Component {
 public:
  static void Describe(Description<PariAudioClipManager>& type);

  void Start() override;

  // Each may come up empty, by its set's chance.
  Asset<AudioClip> GetSadStateSpawnClips() const;
  Asset<AudioClip> GetHappyStateSpawnClips() const;
  Asset<AudioClip> GetDespawnDataClips() const;
  Asset<AudioClip> GetPlayerGoingAwayDataClips() const;
  Asset<AudioClip> GetPariRotatingAroundPlayerDataClips() const;

  // Cuts off what she is saying; does nothing with an empty clip.
  void PlayAudioSource(const Asset<AudioClip>& clip) const;
  // Draws a line and speaks it. Returns false, without drawing, if she is already speaking.
  bool Say(Asset<AudioClip> (PariAudioClipManager::*draw)() const) const;

  Asset<AudioClipData> sadStateSpawnDataClips;
  Asset<AudioClipData> happyStateSpawnDataClips;
  Asset<AudioClipData> despawnDataClips;
  Asset<AudioClipData> playerGoingAwayDataClips;
  Asset<AudioClipData> pariRoatatingAroundPlayerDataClips;
  Asset<AudioClipData> sadStateSpawnDataClipsEnglish;
  Asset<AudioClipData> happyStateSpawnDataClipsEnglish;
  Asset<AudioClipData> despawnDataClipsEnglish;
  Asset<AudioClipData> playerGoingAwayDataClipsEnglish;
  Asset<AudioClipData> pariRoatatingAroundPlayerDataClipsEnglish;
  Ref<AudioSource> dailogSource;
};

}  // namespace Quorvale
