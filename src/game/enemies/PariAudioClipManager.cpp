/*
 * Chooses and plays Pari's spoken lines. Start settles the language once by putting one group of
 * clip sets into the fields that the getters read, so drawing a line needs no language check.
 * Callers can draw a clip and pass it to PlayAudioSource, or hand a getter to Say, which does both
 * when the source is free. Both ways end at the one dailogSource.
 */
#include "game/enemies/PariAudioClipManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "game/core/AudioClipData.h"
#include "game/core/AudioManager2D.h"

namespace Quorvale {

QUORVALE_COMPONENT(PariAudioClipManager);

void PariAudioClipManager::Describe(Description<PariAudioClipManager>& type) {
  using Self = PariAudioClipManager;
  type.Field("sadStateSpawnDataClips", &Self::sadStateSpawnDataClips).Required();
  type.Field("happyStateSpawnDataClips", &Self::happyStateSpawnDataClips).Required();
  type.Field("despawnDataClips", &Self::despawnDataClips).Required();
  type.Field("playerGoingAwayDataClips", &Self::playerGoingAwayDataClips).Required();
  type.Field("pariRoatatingAroundPlayerDataClips", &Self::pariRoatatingAroundPlayerDataClips)
      .Required();
  type.Field("sadStateSpawnDataClipsEnglish", &Self::sadStateSpawnDataClipsEnglish).Required();
  type.Field("happyStateSpawnDataClipsEnglish", &Self::happyStateSpawnDataClipsEnglish).Required();
  type.Field("despawnDataClipsEnglish", &Self::despawnDataClipsEnglish).Required();
  type.Field("playerGoingAwayDataClipsEnglish", &Self::playerGoingAwayDataClipsEnglish).Required();
  type.Field("pariRoatatingAroundPlayerDataClipsEnglish",
             &Self::pariRoatatingAroundPlayerDataClipsEnglish)
      .Required();
  type.Field("dailogSource", &Self::dailogSource).Required();
}

void PariAudioClipManager::Start() {
  // Index 0 keeps the sets as loaded; any other index replaces all five with their English
  // versions. Until this has run, the getters draw from the first group.
  if (AudioManager2D::instance->SelectedCharacterIndex == 0) return;
  sadStateSpawnDataClips = sadStateSpawnDataClipsEnglish;
  happyStateSpawnDataClips = happyStateSpawnDataClipsEnglish;
  despawnDataClips = despawnDataClipsEnglish;
  playerGoingAwayDataClips = playerGoingAwayDataClipsEnglish;
  pariRoatatingAroundPlayerDataClips = pariRoatatingAroundPlayerDataClipsEnglish;
}

Asset<AudioClip> PariAudioClipManager::GetSadStateSpawnClips() const {
  return sadStateSpawnDataClips->GetDifferentClipInSequence();
}

Asset<AudioClip> PariAudioClipManager::GetHappyStateSpawnClips() const {
  return happyStateSpawnDataClips->GetDifferentClipInSequence();
}

Asset<AudioClip> PariAudioClipManager::GetDespawnDataClips() const {
  return despawnDataClips->GetDifferentClipInSequence();
}

Asset<AudioClip> PariAudioClipManager::GetPlayerGoingAwayDataClips() const {
  return playerGoingAwayDataClips->GetDifferentClipInSequence();
}

Asset<AudioClip> PariAudioClipManager::GetPariRotatingAroundPlayerDataClips() const {
  return pariRoatatingAroundPlayerDataClips->GetDifferentClipInSequence();
}

void PariAudioClipManager::PlayAudioSource(const Asset<AudioClip>& clip) const {
  // A draw may yield no clip, and the check then leaves the current line playing.
  if (clip) dailogSource->Play(clip);
}

bool PariAudioClipManager::Say(Asset<AudioClip> (PariAudioClipManager::*draw)() const) const {
  // Tested before the draw, so a refused call doesn't use up a turn in the clip sequence.
  if (dailogSource->IsPlaying()) return false;
  PlayAudioSource((this->*draw)());
  // True says she was free to speak, not that a sound began: an empty draw gives true as well.
  return true;
}

}  // namespace Quorvale
