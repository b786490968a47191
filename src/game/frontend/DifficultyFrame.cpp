/*
 * Runs the play menu. Awake wires the buttons according to whether a checkpoint is stored, and
 * Start turns on the first mode. Turning a mode on swaps the description and puts the four options
 * back as they were when the scene opened. The new game button goes through the character panel,
 * while StartNewGame is a separate way in that tells this frame's own backstory or begins at once.
 */
#include "game/frontend/DifficultyFrame.h"

#include <map>

#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/CharacterSelectionHandler.h"
#include "game/frontend/HomePageMan.h"
#include "game/frontend/PlayStart.h"
#include "game/story/SavedProgress.h"
#include "game/ui/SlideHideShow.h"

namespace Quorvale {
namespace {

// The keys are matched against the names of the toggles' objects, so renaming such an object means
// changing its key here.
const std::map<std::string_view, std::string_view> kModeData{
    {"0", "Enemy Speed: Slow\nEnvironment: Fewer traps, less darkness\nBonus Day: Enabled"},
    {"1",
     "Enemy Speed: Moderate\nEnvironment: Decent traps, noticeable darkness\nBonus Day: Enabled"},
    {"2",
     "Enemy Speed: Fast\nEnvironment: Dangerous traps, increased darkness\nBonus Day: Disabled"},
};

}  // namespace

QUORVALE_COMPONENT(DifficultyFrame);
QUORVALE_COMPONENT(DropdownSelectInput);

void DifficultyFrame::Describe(Description<DifficultyFrame>& type) {
  type.Field("MainFrame", &DifficultyFrame::MainFrame).Required();
  type.Field("BackBtn", &DifficultyFrame::BackBtn).Required();
  type.Field("ContinueBtn", &DifficultyFrame::ContinueBtn).Required();
  type.Field("NewGameBtn", &DifficultyFrame::NewGameBtn).Required();
  type.Field("toggleGroup", &DifficultyFrame::toggleGroup).Required();
  type.Field("AboutModeTxt", &DifficultyFrame::AboutModeTxt).Required();
  type.Field("ExtraLocks", &DifficultyFrame::ExtraLocks).Required();
  type.Field("Pari", &DifficultyFrame::Pari).Required();
  type.Field("Doctor", &DifficultyFrame::Doctor).Required();
  type.Field("HumanEater", &DifficultyFrame::HumanEater).Required();
  type.Field("ShowBackstoryPanel", &DifficultyFrame::ShowBackstoryPanel);
  type.Field("BackStorySkipBtn", &DifficultyFrame::BackStorySkipBtn);
  type.Field("BackStoryParagraphText", &DifficultyFrame::BackStoryParagraphText);
  type.Operation("StartNewGame", &DifficultyFrame::StartNewGame);
  type.Operation("BackStorySkipBtnCE", &DifficultyFrame::BackStorySkipBtnCE);
}

void DifficultyFrame::Validate() {
  for (const Ref<Toggle>& mode : toggleGroup->Toggles()) {
    // Catches a misnamed toggle early, since RefreshModeData looks the name up with at(), which
    // throws on an unknown key.
    if (!kModeData.contains(mode->Object().name))
      throw ContentError(mode->Label() + " names no mode");
  }
}

void DifficultyFrame::Awake() {
  using namespace SavedProgress;
  Instance = this;
  // The member has the same name as the class, so the type must be qualified here.
  SlideHideShow = MainFrame->Get<Quorvale::SlideHideShow>();
  BackBtn->OnClick.Add(this, &DifficultyFrame::BackToHomeBtnCE);
  options_ = {{{ExtraLocks}, {Pari}, {Doctor}, {HumanEater}}};
  // Read before Start adds the mode callbacks, so wasOn holds the options' starting state and not
  // a later change by the player.
  for (Option& option : options_) option.wasOn = option.toggle->IsOn();
  PlayCount = PlayStart::Count();

  // A missing checkpoint reads as kNewGame, so a first launch and a stored kNewGame take the same
  // branch: the Continue button is relabelled to start a new game, and the other button is hidden.
  if (Service<Preferences>().GetString(kCheckpointKey, kNewGame) == kNewGame) {
    Ref(ContinueBtn->Object().GetInChildren<Text>())->text = "new game";
    ContinueBtn->OnClick.Add(this, &DifficultyFrame::StartNewGameBtnCE);
    NewGameBtn->Object().SetActive(false);
    // Alone under the options, it is centred rather than left where the pair would be.
    Ref(ContinueBtn->Object().Get<RectTransform>())->position.x = 0;
  } else {
    ContinueBtn->OnClick.Add(this, &DifficultyFrame::ContinueBtnCE);
    NewGameBtn->OnClick.Add(this, &DifficultyFrame::StartNewGameBtnCE);
  }
}

void DifficultyFrame::Start() {
  const std::vector<Ref<Toggle>> modes = toggleGroup->Toggles();
  for (const Ref<Toggle>& mode : modes) {
    // The Ref is captured by value because the loop variable and the vector are gone by the time a
    // toggle changes.
    mode->OnValueChanged.Add(this, [this, mode](bool isOn) { RefreshModeData(*mode, isOn); });
  }
  // The listeners are added first, so that a change made here reaches RefreshModeData. With no
  // toggles in the group, at() throws.
  modes.at(0)->SetOn(true);
}

void DifficultyFrame::ContinueBtnCE() { PlayStart::Continue(); }

void DifficultyFrame::StartNewGameBtnCE() {
  SlideHideShow->HideThis();
  CharacterSelectionHandler::Instance->OnOpenPanel();
}

void DifficultyFrame::BackToHomeBtnCE() {
  SlideHideShow->HideThis();
  HomePageMan::Instance->ShowAllHomePageUI();
}

void DifficultyFrame::RefreshModeData(const Toggle& toggle, bool isOn) {
  // A switch between modes can report one toggle going off and another coming on. Only the second
  // may choose the text.
  if (!isOn) return;
  AboutModeTxt->text = kModeData.at(toggle.Object().name);
  for (const Option& option : options_) {
    option.toggle->interactable = true;
    option.toggle->SetOn(option.wasOn);
  }
}

void DifficultyFrame::StartNewGame() {
  constexpr float kSecondsPerLetter = 0.06F;
  // This frame has told no story on this path, so its backstory holds no label and BeginGame goes
  // straight to the new game.
  if (PlayCount != 0) return LoadNewgamePlayScene();
  ShowBackstoryPanel->SetActive(true);
  BackStorySkipBtn->Object().SetActive(false);
  // The paragraph is the label's own text. Tell takes it by value, so the copy survives while the
  // label is being typed into.
  backstory_.Tell(*this, BackStoryParagraphText, BackStoryParagraphText->text, "starting backstory",
                  kSecondsPerLetter);
}

}  // namespace Quorvale
