// The settings that can be changed from the pause menu. They take effect, and are stored, at once.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/EnviroStylePicker.h"

namespace Quorvale {

class PlayTimeSetting : public Component {
 public:
  static void Describe(Description<PlayTimeSetting>& type);
  void Start() override;

  void EnviroStyleChange(int index) { styles_.Choose(index); }
  void OverAllVolumeChange(float value);
  void CameraSensitivityChange(float value);
  void RefreshAudio();

  std::vector<Asset<PostProfile>> AllStyleVolumes;
  Ref<PostVolume> MainGlobalVolume;

 private:
  EnviroStylePicker styles_;
};

}  // namespace Quorvale
