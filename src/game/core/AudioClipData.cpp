/*
 * Picks a clip at random or in turn, provided that a roll against clipPlayChance succeeds.
 */
#include "game/core/AudioClipData.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace Quorvale {

void AudioClipData::Describe(Description<AudioClipData>& type) {
  type.Field("audioClips", &AudioClipData::audioClips);
  type.Field("clipPlayChance", &AudioClipData::clipPlayChance);
}

Asset<AudioClip> AudioClipData::GetRandomClip() const {
  return !audioClips.empty() && RollChance() ? Random::Pick(audioClips) : nullptr;
}

Asset<AudioClip> AudioClipData::GetDifferentClipInSequence() {
  if (audioClips.empty()) return nullptr;
  const auto count = static_cast<int>(audioClips.size());
  // True means that the random start has already been chosen.
  if (!chooseRandomClipIndex) {
    chooseRandomClipIndex = true;
    currentClipIndex = Random::Range(0, count);
  }
  if (!RollChance()) return nullptr;
  // Moves on before reading: with three clips and a start of 2, clip 0 comes first.
  currentClipIndex = (currentClipIndex + 1) % count;
  return audioClips[currentClipIndex];
}

bool AudioClipData::RollChance() const {
  // A chance of 0 never passes, as no roll lies below 0.
  return clipPlayChance > static_cast<float>(Random::Range(0, 100));
}

}  // namespace Quorvale
