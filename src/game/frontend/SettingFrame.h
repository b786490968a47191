// The home scene's settings: tabs for the picture, the sound and the maker's page.
#pragma once

#include <vector>

#include "game/frontend/SettingGroups.h"
#include "game/ui/EnviroStylePicker.h"

namespace Quorvale {

class SlideHideShow;
class Text;

class SettingFrame : public Component {
 public:
  static inline Ref<SettingFrame> Instance;  // Empty outside the home scene.
  static void Describe(Description<SettingFrame>& type);

  void MainOptionsBtnCE(int clickId);
  void QualitySelectChange(int index);
  // False, with nothing done, if there is no button for that level.
  bool QualityChangeNotByPlayer(int index);
  void EnviroStyleChange(int index) { styles_.Choose(index); }
  // To the number written on that button of FpsSelectArea.
  void MaxFpsSelectChange(int index);
  void ResetToDefaultBtn();
  void OpenLink(const std::string& url);
  void BackToHomeBtnCE();
  void QualityAwake();

  void Validate() override;
  void Awake() override;
  void Start() override;

  Ref<Quorvale::SlideHideShow> SlideHideShow;
  Ref<Text> VersionTxt;
  Ref<SceneObject> MainFrame;
  Ref<Button> BackBtn;
  std::vector<Ref<Button>> MainOptionsBtn;  // The first Mask under each marks the open tab.
  std::vector<Ref<SceneObject>> OptionsDataArea;
  int SelectedOptions = 0;
  Ref<SceneObject> QualitySelectArea;
  bool AlwaysLowQualityOnPC = true;  // In the editor.
  Ref<SceneObject> FpsSelectArea;
  Ref<SceneObject> EnviroStyleArea;
  std::vector<Asset<PostProfile>> AllStyleVolumes;
  int SelectedQuality = 1;
  GeneralSettingUIDS GeneralSettingUI;
  AudioSettingUIDS AudioSettingUI;
  SupportUsUIDS SupportUs;

 private:
  std::vector<Ref<Button>> AllQualitySelectBtns;
  EnviroStylePicker styles_;
};

}  // namespace Quorvale
