// The kit's main menu, with a loading bar that ends in a button to go in.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Image;
class Text;

class MainMenuCanvas : public Component {
 public:
  static void Describe(Description<MainMenuCanvas>& type);

  void Start() override { Time::SetScale(1); }

  void Click_PlayGame();
  void Click_Start();
  void Click_Settings() { ShowSettings(true); }
  void Click_Close_Settings() { ShowSettings(false); }
  void Click_Exit();

  std::string SceneName_GamePlay;
  Ref<SceneObject> Panel_MainMenu;
  Ref<SceneObject> Panel_Settings;
  Ref<SceneObject> Panel_Loading;
  Ref<Image> image_Progress;
  Ref<Text> text_Progress;  // Its parent is hidden when the bar is full.
  Ref<SceneObject> ButtonStart;

 private:
  void ShowSettings(bool shown);
  Routine Load();
};

}  // namespace Quorvale
