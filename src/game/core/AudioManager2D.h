// The library of sounds that are played by name: effects, the player's lines, doors and narration.
// It lasts the whole run, and holds the chosen character, who decides the language.
#pragma once

#include "game/core/AudioPack.h"

namespace Quorvale {

class AudioManager2D : public Component {
 public:
  static inline Ref<AudioManager2D> instance;
  static void Describe(Description<AudioManager2D>& type);

  // An effect that is already playing starts again; different effects overlap.
  void PlaySFX(const std::string& name);
  // Cuts off the last line, and the player's breathing.
  void PlayVoiceOver(const std::string& name);

  void Awake() override;
  void Start() override;

  std::vector<AudioPack> SFX_set;
  std::vector<AudioPack> BBS_VoiceOver;
  Ref<AudioSource> BBS_VoiceOver_AudioSource;
  SingleAudioSourcePack DoorAudioPack;
  SingleAudioSourcePack StoryTellPack;
  bool TempX = false;              // Set between waking and starting.
  int SelectedCharacterIndex = 0;  // 0 is Ravik, in Hindi; 1 is Velko, in English.
};

}  // namespace Quorvale
