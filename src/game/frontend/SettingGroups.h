// The controls on the pages of the home scene's settings frame. Each change is stored at once.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class Slider;

struct GeneralSettingUIDS : Referent {
  static void Describe(Description<GeneralSettingUIDS>& type);

  void Initilize();
  void CameraSensitivityChange(float value);  // The play scene applies it.

  Ref<Slider> SensitivitySlider;
};

struct AudioSettingUIDS : Referent {
  static void Describe(Description<AudioSettingUIDS>& type);

  // Stores the usual level of each mixer group that has none yet.
  static void StoreMissingLevels();

  void Initilize();
  void OverAllVolumeChange(float value);
  void GameMusicVolumeChange(float decibels);
  void VFXVolumeChange(float decibels);
  void SFXVolumeChange(float decibels);
  void VoiceOverVolumeChange(float decibels);

  Ref<Slider> OverAllVolumeSlider;
  Ref<Slider> GameSoundsSlider;
  Ref<Slider> VFXSlider;
  Ref<Slider> SFXSlider;
  Ref<Slider> VoiceOverSlider;

 private:
  void Bind(Slider& slider, float value, void (AudioSettingUIDS::*change)(float));
};

struct SupportUsUIDS : Referent {
  static void Describe(Description<SupportUsUIDS>& type);

  void Inintilize();
  void OnQRCodeClickCE();

  Ref<Button> QRCodeBtn;
};

}  // namespace Quorvale
