/*
 * Keeps one index in step across two borders, the preferences and the sound library. Awake
 * restores it, the select buttons change it through Select, and RefreshUI spreads it. Start calls
 * RefreshUI as well, so the sound library must exist by then. Done leads on to the backstory, and
 * closing the panel leads back to the play menu.
 */
#include "game/frontend/CharacterSelectionHandler.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager2D.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/frontend/ShowBackstoryHandler.h"
#include "game/ui/SlideHideShow.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

QUORVALE_COMPONENT(CharacterSelectionHandler);

void CharacterSelectionHandler::Describe(Description<CharacterSelectionHandler>& type) {
  using Self = CharacterSelectionHandler;
  type.Field("slideHideShow", &Self::slideHideShow).Required();
  type.Field("RavikSelectButton", &Self::RavikSelectButton).Required();
  type.Field("VelkoSelectButton", &Self::VelkoSelectButton).Required();
  type.Field("DoneButton", &Self::DoneButton).Required();
  type.Field("RavikSelectBorder", &Self::RavikSelectBorder).Required();
  type.Field("VelkoSelectBorder", &Self::VelkoSelectBorder).Required();
  type.Operation("OnOpenPanel", &Self::OnOpenPanel);
  type.Operation("OnClosePanel", &Self::OnClosePanel);
}

void CharacterSelectionHandler::Awake() {
  Instance = this;
  const int stored = Service<Preferences>().GetInt(StoredSettings::kCharacter);
  // Anything stored other than kRavik becomes kVelko, so a stray 5 turns into 1, and the refresh
  // in Start writes that back.
  SelectedCharacterIndex = stored == kRavik ? kRavik : kVelko;
}

void CharacterSelectionHandler::Start() {
  RavikSelectButton->OnClick.Add(this, &CharacterSelectionHandler::OnRavikSelectButtonClick);
  VelkoSelectButton->OnClick.Add(this, &CharacterSelectionHandler::OnVelkoSelectButtonClick);
  DoneButton->OnClick.Add(this, &CharacterSelectionHandler::OnDoneButtonClick);
  RefreshUI();
}

void CharacterSelectionHandler::Select(int character) {
  SelectedCharacterIndex = character;
  RefreshUI();
}

void CharacterSelectionHandler::RefreshUI() {
  RavikSelectBorder->SetActive(SelectedCharacterIndex == kRavik);
  // Both lines test against kRavik, so exactly one border is lit whatever the index holds.
  VelkoSelectBorder->SetActive(SelectedCharacterIndex != kRavik);
  Service<Preferences>().SetInt(StoredSettings::kCharacter, SelectedCharacterIndex);
  // The choice is saved on each click rather than on Done, so closing the panel keeps it too.
  Service<Preferences>().Save();
  AudioManager2D::instance->SelectedCharacterIndex = SelectedCharacterIndex;
}

void CharacterSelectionHandler::OnDoneButtonClick() {
  slideHideShow->HideThis();
  ShowBackstoryHandler::Instance->StartNewGame();
}

void CharacterSelectionHandler::OnOpenPanel() { slideHideShow->ShowThis(); }

void CharacterSelectionHandler::OnClosePanel() {
  slideHideShow->HideThis();
  // The play menu slid itself away before opening this panel, so leaving has to bring it back.
  DifficultyFrame::Instance->SlideHideShow->ShowThis();
}

}  // namespace Quorvale
