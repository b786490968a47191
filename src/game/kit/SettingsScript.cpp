/*
 * Ties three controls to stored preferences. Start fills in each control from its stored value and
 * then subscribes a handler, which writes later changes back. Sound also takes effect here,
 * through the master volume; the other two are only stored.
 */
#include "game/kit/SettingsScript.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/LookBase.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

QUORVALE_COMPONENT(SettingsScript);

void SettingsScript::Describe(Description<SettingsScript>& type) {
  type.Field("Difficulties", &SettingsScript::Difficulties).AtLeast(1);
  type.Field("Slider_Mouse", &SettingsScript::Slider_Mouse).Required();
  type.Field("DropDown_Difficulty", &SettingsScript::DropDown_Difficulty).Required();
  type.Field("Toggle_SoundFX", &SettingsScript::Toggle_SoundFX).Required();
}

void SettingsScript::Start() {
  AddDifficultyOptions();
  GetMouseSlider();
  GetMusicToggle();
}

void SettingsScript::AddDifficultyOptions() {
  // Options go in first, so that the stored index has an entry to select. What is stored is the
  // position in Difficulties, so reordering that list changes what a stored choice means.
  std::ranges::copy(Difficulties, std::back_inserter(DropDown_Difficulty->options));
  DropDown_Difficulty->SetValue(Service<Preferences>().GetInt(
      AdvancedGameManager::kDifficultyKey, AdvancedGameManager::kNormalDifficulty));
  DropDown_Difficulty->OnValueChanged.Add(this, &SettingsScript::SelectDifficulty);
}

void SettingsScript::GetMouseSlider() {
  Slider_Mouse->SetValue(StoredSettings::ReadFloat(LookBase::kSensitivityKey));
  // Added after SetValue, so that showing the stored value does not run the handler and write it
  // again.
  Slider_Mouse->OnValueChanged.Add(this, &SettingsScript::ChangeMouse);
}

void SettingsScript::GetMusicToggle() {
  // Sound counts as on until something is stored; a stored value other than 1 shows as off.
  Toggle_SoundFX->SetOn(Service<Preferences>().GetInt(kMusicKey, 1) == 1);
  Toggle_SoundFX->OnValueChanged.Add(this, &SettingsScript::ChangeMusic);
}

void SettingsScript::SelectDifficulty(int index) {
  Log::Info("{}", index);
  Service<Preferences>().SetInt(AdvancedGameManager::kDifficultyKey, index);
}

void SettingsScript::ChangeMouse(float sensitivity) {
  Service<Preferences>().SetFloat(LookBase::kSensitivityKey, sensitivity);
}

void SettingsScript::ChangeMusic(bool on) {
  Service<Preferences>().SetInt(kMusicKey, on ? 1 : 0);
  Service<Audio>().masterVolume = on ? 1 : 0;
}

}  // namespace Quorvale
