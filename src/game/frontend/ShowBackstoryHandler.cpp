/*
 * Shows the backstory of the selected character and passes its telling to backstory_, which also
 * handles skipping and the start of the game. StartNewGame reads the selection and the play count
 * from two other components, so their Instance references must be set by then.
 */
#include "game/frontend/ShowBackstoryHandler.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/CharacterSelectionHandler.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/ui/SlideHideShow.h"

namespace Quorvale {

QUORVALE_COMPONENT(ShowBackstoryHandler);

void ShowBackstoryHandler::Describe(Description<ShowBackstoryHandler>& type) {
  using Self = ShowBackstoryHandler;
  type.Field("BackStoryParagraphText", &Self::BackStoryParagraphText).Required();
  type.Field("BackStorySkipBtn", &Self::BackStorySkipBtn).Required();
  type.Field("slideHideShow", &Self::slideHideShow).Required();
  type.Field("RavikBackStoryText", &Self::RavikBackStoryText).Required();
  type.Field("VelkoBackStoryText", &Self::VelkoBackStoryText).Required();
  type.Field("RavikObjects", &Self::RavikObjects);
  type.Field("VelkoObjects", &Self::VelkoObjects);
}

void ShowBackstoryHandler::Awake() {
  Instance = this;
  BackStorySkipBtn->OnClick.Add(this, &ShowBackstoryHandler::BackStorySkipBtnCE);
}

void ShowBackstoryHandler::StartNewGame() {
  constexpr float kSecondsPerLetter = 0.07F;
  // The choice is two-way: any index other than kRavik counts as Velko.
  const bool ravik = CharacterSelectionHandler::Instance->SelectedCharacterIndex ==
                     CharacterSelectionHandler::kRavik;
  // Both lists are switched on every call, so objects left from an earlier choice disappear when
  // the player comes back with the other character.
  for (const Ref<SceneObject>& object : RavikObjects) object->SetActive(ravik);
  for (const Ref<SceneObject>& object : VelkoObjects) object->SetActive(!ravik);
  slideHideShow->ShowThis();
  // With a play count of 0 the button is hidden; from 1 upwards it is shown.
  BackStorySkipBtn->Object().SetActive(DifficultyFrame::Instance->PlayCount != 0);
  backstory_.Tell(*this, BackStoryParagraphText,
                  (ravik ? RavikBackStoryText : VelkoBackStoryText)->text,
                  ravik ? "ravik backstory" : "velko backstory", kSecondsPerLetter);
}

}  // namespace Quorvale
