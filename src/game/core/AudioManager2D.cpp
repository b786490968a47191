/*
 * Keeps one library of named sounds alive across scenes. Awake makes the first copy the instance,
 * and Start hands out the sources: one for each effect, one for all voice lines and one for each
 * of the two packs. PlaySFX then only restarts a source that is already set up, while
 * PlayVoiceOver sets up the shared source anew for every line.
 */
#include "game/core/AudioManager2D.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "game/story/HeartBeatsMan.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

QUORVALE_COMPONENT(AudioManager2D);

void AudioManager2D::Describe(Description<AudioManager2D>& type) {
  type.Field("SFX_set", &AudioManager2D::SFX_set);
  type.Field("BBS_VoiceOver", &AudioManager2D::BBS_VoiceOver);
  type.Field("DoorAudioPack", &AudioManager2D::DoorAudioPack);
  type.Field("StoryTellPack", &AudioManager2D::StoryTellPack);
  type.Operation("PlaySFX", &AudioManager2D::PlaySFX);
  type.Operation("PlayVoiceOver", &AudioManager2D::PlayVoiceOver);
}

void AudioManager2D::Awake() {
  TempX = true;
  if (instance) return Object().Destroy();
  instance = this;
  Object().MakePersistent();
  // The home scene sets this too, but a run may begin in the play scene.
  SelectedCharacterIndex = Service<Preferences>().GetInt(StoredSettings::kCharacter);
}

void AudioManager2D::Start() {
  TempX = false;
  // The loop needs a reference, because the source is remembered in the entry itself.
  for (AudioPack& effect : SFX_set) effect.refresSource(&Object().Add<AudioSource>());
  BBS_VoiceOver_AudioSource = &Object().Add<AudioSource>();
  // A child of its own, because PlayAudio3D moves the object that holds its source.
  SceneObject& packs = Object().CreateChild("Door and story sounds");
  DoorAudioPack.Initilize(&packs.Add<AudioSource>());
  StoryTellPack.Initilize(&packs.Add<AudioSource>());
}

void AudioManager2D::PlaySFX(const std::string& name) {
  const AudioPack* effect = FindSound(SFX_set, name);
  // The source is empty until Start has bound it.
  if (effect != nullptr && effect->source) effect->source->Play();
}

void AudioManager2D::PlayVoiceOver(const std::string& name) {
  // Comes before the lookup, so an unknown name silences the current line too.
  BBS_VoiceOver_AudioSource->Stop();
  AudioPack* line = FindSound(BBS_VoiceOver, name);
  if (line == nullptr) return;
  line->refresSource(BBS_VoiceOver_AudioSource);
  // A line without an English clip stays silent here, yet the breathing still stops.
  if (SelectedCharacterIndex == 1) {
    line->ReloadEnglishClip();
  } else {
    line->source->Play();
  }
  if (HeartBeatsMan::Instance) HeartBeatsMan::Instance->ForceStopBreathing();
}

}  // namespace Quorvale
