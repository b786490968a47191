// The kit's settings screen: difficulty, look sensitivity and sound, each stored as it changes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Dropdown;
class Slider;
class Toggle;

class SettingsScript : public Component {
 public:
  static constexpr const char* kMusicKey = "Music";

  static void Describe(Description<SettingsScript>& type);

  void Start() override;

  // Each shows the stored value on its control, and listens to that.
  void AddDifficultyOptions();
  void GetMouseSlider();
  void GetMusicToggle();

  void SelectDifficulty(int index);
  void ChangeMouse(float sensitivity);
  void ChangeMusic(bool on);

  std::vector<std::string> Difficulties;
  Ref<Slider> Slider_Mouse;
  Ref<Dropdown> DropDown_Difficulty;
  Ref<Toggle> Toggle_SoundFX;
};

}  // namespace Quorvale
