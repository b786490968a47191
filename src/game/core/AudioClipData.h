// A stored set of clips with a chance of playing at all. Its place in the sequence is shared by
// everyone who uses the set.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Quorvale {

struct AudioClipData {
  static constexpr std::string_view kFolder = "clip-sets";
  static void Describe(Description<AudioClipData>& type);

  // Each gives no clip when the set is empty or the chance fails.
  Asset<AudioClip> GetRandomClip() const;
  // In turn from a random start; a failed chance skips none.
  Asset<AudioClip> GetDifferentClipInSequence();

  std::vector<Asset<AudioClip>> audioClips;
  float clipPlayChance = 60;  // Percent.
  int currentClipIndex = 0;
  bool chooseRandomClipIndex = false;

 private:
  bool RollChance() const;
};

}  // namespace Quorvale
