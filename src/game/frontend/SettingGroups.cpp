/*
 * Connects the settings sliders to the preferences and the audio service, and the maker's page
 * button to the browser. Each Initilize puts its sliders at the stored values and then listens for
 * changes. A volume change goes to the audio service and the preferences together, while the
 * camera sensitivity is only stored.
 */
#include "game/frontend/SettingGroups.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/Configuration.h"
#include "game/frontend/Sharing.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {
namespace {

using namespace StoredSettings;

// Group values count from 1 and the key table from 0, so the group with value 1 uses entry 0. A
// value of 0 would ask for entry -1, which at() rejects.
const char* KeyOf(MixerGroup group) { return kMixerVolumes.at(static_cast<int>(group) - 1); }

float StoredLevel(MixerGroup group) { return ReadFloat(KeyOf(group)); }

// One key names both the mixer's volume and the preference, so the two cannot drift apart as long
// as levels are set through here.
void SetLevel(MixerGroup group, float decibels) {
  Service<Audio>().SetMixerVolume(KeyOf(group), decibels);
  Service<Preferences>().SetFloat(KeyOf(group), decibels);
}

}  // namespace

void GeneralSettingUIDS::Describe(Description<GeneralSettingUIDS>& type) {
  type.Field("SensitivitySlider", &GeneralSettingUIDS::SensitivitySlider).Required();
}

void GeneralSettingUIDS::Initilize() {
  const float value = ReadFloat(kCameraSensitivity);
  Log::Info("CameraSensitivity set {}", value);
  // The range goes in before the value, so the stored sensitivity is never set against the
  // slider's old limits.
  SensitivitySlider->minValue = kCameraSensitivityMin;
  SensitivitySlider->maxValue = kCameraSensitivityMax;
  SensitivitySlider->SetValue(value);
  // Added after SetValue, so placing the slider does not write the preference back.
  SensitivitySlider->OnValueChanged.Add(this, &GeneralSettingUIDS::CameraSensitivityChange);
}

void GeneralSettingUIDS::CameraSensitivityChange(float value) {
  Service<Preferences>().SetFloat(kCameraSensitivity, value);
}

void AudioSettingUIDS::Describe(Description<AudioSettingUIDS>& type) {
  type.Field("OverAllVolumeSlider", &AudioSettingUIDS::OverAllVolumeSlider).Required();
  type.Field("GameSoundsSlider", &AudioSettingUIDS::GameSoundsSlider).Required();
  type.Field("VFXSlider", &AudioSettingUIDS::VFXSlider).Required();
  type.Field("SFXSlider", &AudioSettingUIDS::SFXSlider).Required();
  type.Field("VoiceOverSlider", &AudioSettingUIDS::VoiceOverSlider).Required();
}

void AudioSettingUIDS::StoreMissingLevels() {
  using enum MixerGroup;
  // Reads each level and writes it straight back: a stored level stays the same, and a missing one
  // is replaced by what ReadFloat gives for it. Each level is also sent to the mixer. The overall
  // volume is not a mixer group and is not covered.
  for (const MixerGroup group : {Music, VFX, SFX, VoiceOver}) SetLevel(group, StoredLevel(group));
}

void AudioSettingUIDS::Initilize() {
  using enum MixerGroup;
  using Self = AudioSettingUIDS;
  Bind(*OverAllVolumeSlider, ReadFloat(kOverallVolume), &Self::OverAllVolumeChange);
  Bind(*GameSoundsSlider, StoredLevel(Music), &Self::GameMusicVolumeChange);
  Bind(*VFXSlider, StoredLevel(VFX), &Self::VFXVolumeChange);
  Bind(*SFXSlider, StoredLevel(SFX), &Self::SFXVolumeChange);
  Bind(*VoiceOverSlider, StoredLevel(VoiceOver), &Self::VoiceOverVolumeChange);
}

// The value is applied even if the slider happens to stand there already.
void AudioSettingUIDS::Bind(Slider& slider, float value, void (AudioSettingUIDS::*change)(float)) {
  slider.SetValue(value);
  // Added after SetValue, so that call cannot run the handler; the direct call below then applies
  // the value once. It passes slider.Value() rather than the argument, so what is applied and
  // stored is what the slider really holds.
  slider.OnValueChanged.Add(this, change);
  (this->*change)(slider.Value());
}

void AudioSettingUIDS::OverAllVolumeChange(float value) {
  // The overall volume bypasses the mixer groups and is not in decibels, so it does not go through
  // SetLevel.
  Service<Audio>().masterVolume = value;
  Service<Preferences>().SetFloat(kOverallVolume, value);
}

void AudioSettingUIDS::GameMusicVolumeChange(float decibels) {
  SetLevel(MixerGroup::Music, decibels);
}
void AudioSettingUIDS::VFXVolumeChange(float decibels) { SetLevel(MixerGroup::VFX, decibels); }
void AudioSettingUIDS::SFXVolumeChange(float decibels) { SetLevel(MixerGroup::SFX, decibels); }
void AudioSettingUIDS::VoiceOverVolumeChange(float decibels) {
  SetLevel(MixerGroup::VoiceOver, decibels);
}

void SupportUsUIDS::Describe(Description<SupportUsUIDS>& type) {
  type.Field("QRCodeBtn", &SupportUsUIDS::QRCodeBtn).Required();
}

void SupportUsUIDS::Inintilize() { QRCodeBtn->OnClick.Add(this, &SupportUsUIDS::OnQRCodeClickCE); }

void SupportUsUIDS::OnQRCodeClickCE() { OpenWebPage(Service<Configuration>().makerPage); }

}  // namespace Quorvale
