/*
 * Loads the stored settings into the pause menu's sliders, applies them to the game, and saves
 * later changes. Start needs UIManager and GameCanvas to have their instances already. From then
 * on the sliders' events lead to the two change handlers, which apply a value and store it in one
 * go.
 */
#include "game/ui/PlayTimeSetting.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Description.h"
#include "engine/ui/Slider.h"
#include "game/player/GameCanvas.h"
#include "game/player/Touchpad.h"
#include "game/ui/StoredSettings.h"
#include "game/ui/UIManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(PlayTimeSetting);

void PlayTimeSetting::Describe(Description<PlayTimeSetting>& type) {
  type.Field("AllStyleVolumes", &PlayTimeSetting::AllStyleVolumes).Required();
  type.Field("MainGlobalVolume", &PlayTimeSetting::MainGlobalVolume).Required();
}

void PlayTimeSetting::Start() {
  using namespace StoredSettings;
  const PauseUIDS& menu = UIManager::Instance->PauseUI;
  styles_.SetUp(*menu.EnviroStyleArea, AllStyleVolumes, MainGlobalVolume);

  // Going through the sliders holds the stored values to their ranges.
  Slider& volume = *menu.OverAllVolumeSlider;
  volume.SetValue(ReadFloat(kOverallVolume));
  // Added after SetValue, so that loading does not run the handler and write the value straight
  // back. That is why the next line applies the volume itself.
  volume.OnValueChanged.Add(this, &PlayTimeSetting::OverAllVolumeChange);
  Service<Audio>().masterVolume = volume.Value();

  Slider& sensitivity = *menu.SensitivitySlider;
  // The range goes in before the value, which would otherwise be held to the slider's old limits.
  sensitivity.minValue = kCameraSensitivityMin;
  sensitivity.maxValue = kCameraSensitivityMax;
  sensitivity.SetValue(ReadFloat(kCameraSensitivity));
  sensitivity.OnValueChanged.Add(this, &PlayTimeSetting::CameraSensitivityChange);
  // Takes the slider's value rather than the stored one, which may have been out of range.
  GameCanvas::Instance->CameraLookTouchPad->Sensitivity = sensitivity.Value();

  RefreshAudio();
}

void PlayTimeSetting::OverAllVolumeChange(float value) {
  Service<Audio>().masterVolume = value;
  Service<Preferences>().SetFloat(StoredSettings::kOverallVolume, value);
}

void PlayTimeSetting::CameraSensitivityChange(float value) {
  GameCanvas::Instance->CameraLookTouchPad->Sensitivity = value;
  Service<Preferences>().SetFloat(StoredSettings::kCameraSensitivity, value);
}

// Reads the mixer volumes afresh from the store, so it can be called again after they change
// there.
void PlayTimeSetting::RefreshAudio() {
  for (const char* key : StoredSettings::kMixerVolumes) {
    Service<Audio>().SetMixerVolume(key, StoredSettings::ReadFloat(key, 0));
  }
}

}  // namespace Quorvale
