// The choice between Ravik and Velko, which is also the choice between Hindi and English.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class SlideHideShow;

class CharacterSelectionHandler : public Component {
 public:
  static constexpr int kRavik = 0;
  static constexpr int kVelko = 1;

  static inline Ref<CharacterSelectionHandler> Instance;
  static void Describe(Description<CharacterSelectionHandler>& type);

  void OnRavikSelectButtonClick() { Select(kRavik); }
  void OnVelkoSelectButtonClick() { Select(kVelko); }
  void OnDoneButtonClick();
  void OnOpenPanel();
  void OnClosePanel();
  // Shows the choice, and hands it to both the preferences and the sound library, so that voices
  // and subtitles never disagree.
  void RefreshUI();

  void Awake() override;
  void Start() override;

  Ref<SlideHideShow> slideHideShow;
  Ref<Button> RavikSelectButton;
  Ref<Button> VelkoSelectButton;
  Ref<Button> DoneButton;
  Ref<SceneObject> RavikSelectBorder;
  Ref<SceneObject> VelkoSelectBorder;
  int SelectedCharacterIndex = kRavik;

 private:
  void Select(int character);
};

}  // namespace Quorvale
