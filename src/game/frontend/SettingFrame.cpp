/*
 * Runs the settings frame: tabs that each show one page, a row of quality buttons, a row of frame
 * rate buttons, the style picker and the three control groups. Awake applies the stored quality
 * and Start opens the first tab and fills the groups. Quality changes pass through
 * QualityChangeNotByPlayer, which marks the button, sets the renderer and stores the level;
 * AutoQualityAdjuster::Instance must be set before that happens.
 */
#include "game/frontend/SettingFrame.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/AutoQualityAdjuster.h"
#include "game/frontend/HomePageMan.h"
#include "game/frontend/Sharing.h"
#include "game/ui/SlideHideShow.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {
namespace {

// The chosen button of a row is the one shown without its image.
void MarkChosen(const std::vector<Ref<Button>>& row, int chosen) {
  // An index outside the row leaves every image enabled, so no button looks chosen.
  for (int i = 0; i < std::ssize(row); ++i)
    Ref(row[i]->Object().Get<Image>())->SetEnabled(i != chosen);
}

}  // namespace

QUORVALE_COMPONENT(SettingFrame);

void SettingFrame::Describe(Description<SettingFrame>& type) {
  type.Field("VersionTxt", &SettingFrame::VersionTxt).Required();
  type.Field("MainFrame", &SettingFrame::MainFrame).Required();
  type.Field("BackBtn", &SettingFrame::BackBtn).Required();
  type.Field("MainOptionsBtn", &SettingFrame::MainOptionsBtn).AtLeast(1);
  type.Field("OptionsDataArea", &SettingFrame::OptionsDataArea).AtLeast(1);
  type.Field("QualitySelectArea", &SettingFrame::QualitySelectArea).Required();
  type.Field("AlwaysLowQualityOnPC", &SettingFrame::AlwaysLowQualityOnPC);
  type.Field("FpsSelectArea", &SettingFrame::FpsSelectArea);
  type.Field("EnviroStyleArea", &SettingFrame::EnviroStyleArea).Required();
  type.Field("AllStyleVolumes", &SettingFrame::AllStyleVolumes).Required();
  type.Field("GeneralSettingUI", &SettingFrame::GeneralSettingUI).Required();
  type.Field("AudioSettingUI", &SettingFrame::AudioSettingUI).Required();
  type.Field("SupportUs", &SettingFrame::SupportUs).Required();
  type.Operation("ResetToDefaultBtn", &SettingFrame::ResetToDefaultBtn);
  type.Operation("MaxFpsSelectChange", &SettingFrame::MaxFpsSelectChange);
  type.Operation("OpenLink", &SettingFrame::OpenLink);
}

// MainOptionsBtnCE walks both lists with one index, so a missing page would be read past the end
// of OptionsDataArea.
void SettingFrame::Validate() {
  if (MainOptionsBtn.size() != OptionsDataArea.size())
    throw ContentError("each tab needs one page");
}

void SettingFrame::Awake() {
  Instance = this;
  SlideHideShow = MainFrame->Get<Quorvale::SlideHideShow>();
  BackBtn->OnClick.Add(this, &SettingFrame::BackToHomeBtnCE);
  VersionTxt->text = "Version " + Service<Device>().appVersion;
  QualityAwake();
}

void SettingFrame::QualityAwake() {
  styles_.SetUp(*EnviroStyleArea, AllStyleVolumes,
                World::Current().Root().GetInChildren<PostVolume>());
  // The buttons must be gathered before the stored level is applied below, because the range check
  // in QualityChangeNotByPlayer uses the size of this list. A button's position in the list is its
  // quality level.
  AllQualitySelectBtns = QualitySelectArea->GetAllInChildren<Button>();
  for (int level = 0; level < std::ssize(AllQualitySelectBtns); ++level) {
    AllQualitySelectBtns[level]->OnClick.Add(this, [this, level] { QualitySelectChange(level); });
  }
  // Takes the same path as a press, so the button is marked and the renderer set at startup too. A
  // stored level without a button changes neither.
  QualitySelectChange(AutoQualityAdjuster::StoredLevel());
}

void SettingFrame::Start() {
  for (int tab = 0; tab < std::ssize(MainOptionsBtn); ++tab) {
    // The index is captured by value, so each handler keeps the tab it was made for after the loop
    // has moved on.
    MainOptionsBtn[tab]->OnClick.Add(this, [this, tab] { MainOptionsBtnCE(tab); });
  }
  MainOptionsBtnCE(0);
  GeneralSettingUI.Initilize();
  AudioSettingUI.Initilize();
  SupportUs.Inintilize();
}

void SettingFrame::MainOptionsBtnCE(int clickId) {
  SelectedOptions = clickId;
  for (int tab = 0; tab < std::ssize(MainOptionsBtn); ++tab) {
    Ref(MainOptionsBtn[tab]->Object().GetInChildren<Mask>())->Object().SetActive(tab == clickId);
    OptionsDataArea[tab]->SetActive(tab == clickId);
  }
}

void SettingFrame::QualitySelectChange(int index) {
  // A choice by the player sets the adjuster's count back to kResets. QualityChangeNotByPlayer
  // leaves the count alone, which is the difference between the two entry points.
  AutoQualityAdjuster::Instance->ResetQaulityCount = AutoQualityAdjuster::kResets;
  QualityChangeNotByPlayer(index);
}

bool SettingFrame::QualityChangeNotByPlayer(int index) {
  if (index < 0 || index >= std::ssize(AllQualitySelectBtns)) return false;
  SelectedQuality = index;
  MarkChosen(AllQualitySelectBtns, index);
  // In the editor with the flag on, only the renderer is held at level 0. Choosing level 2 there
  // still marks button 2 and stores 2, so the preference keeps the real choice.
  const bool heldLow = AlwaysLowQualityOnPC && Service<Device>().platform == Platform::Editor;
  Service<Renderer>().SetQuality(heldLow ? 0 : index);
  Service<Preferences>().SetInt(StoredSettings::kQuality, index);
  AutoQualityAdjuster::Instance->DecreaseQualitIfLag(0);
  return true;
}

void SettingFrame::MaxFpsSelectChange(int index) {
  const std::vector<Ref<Button>> row = FpsSelectArea->GetAllInChildren<Button>();
  // The rate is read from the button's caption, which must therefore begin with a number: "60"
  // gives 60. A bad index or a caption without a number throws here, before anything is marked or
  // stored.
  Service<Device>().targetFrameRate =
      std::stoi(Ref(row.at(index)->Object().GetInChildren<Text>())->text);
  MarkChosen(row, index);
  Service<Preferences>().SetInt("MaxFpsSelect", index);
}

void SettingFrame::ResetToDefaultBtn() {
  AutoQualityAdjuster::Instance->ResetQualityAccordingCapability(0);
}

void SettingFrame::OpenLink(const std::string& url) { OpenWebPage(url); }

void SettingFrame::BackToHomeBtnCE() {
  SlideHideShow->HideThis();
  HomePageMan::Instance->ShowAllHomePageUI();
}

}  // namespace Quorvale
