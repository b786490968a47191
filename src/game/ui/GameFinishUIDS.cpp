/*
 * Puts up the panel that ends a life, in one of two forms depending on whether lives remain.
 * ShowGameFinishUI blocks interaction, hides the play UI, fills in the panel and starts its fades
 * on the UIManager, then raises the finish event and frees the cursor. Initialize is separate and
 * fits the key hints to the control scheme.
 */
#include "game/ui/GameFinishUIDS.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/GameCanvas.h"
#include "game/ui/Cursor.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kPanelFade = 2;
constexpr float kBackdropFade = 3;
constexpr float kThinBackdrop = 0.2F;

}  // namespace

void GameFinishUIDS::Describe(Description<GameFinishUIDS>& type) {
  type.Field("GameOverGroup", &GameFinishUIDS::GameOverGroup).Required();
  type.Field("TitleTxt", &GameFinishUIDS::TitleTxt).Required();
  type.Field("ChanceTxt", &GameFinishUIDS::ChanceTxt).Required();
  type.Field("QuitBtn", &GameFinishUIDS::QuitBtn).Required();
  type.Field("ResapwnBtn", &GameFinishUIDS::ResapwnBtn).Required();
  type.Field("RetryBtn", &GameFinishUIDS::RetryBtn).Required();
  type.Field("HasChance", &GameFinishUIDS::HasChance).Required();
  type.Field("HasNoChance", &GameFinishUIDS::HasNoChance).Required();
  type.Field("BackGround", &GameFinishUIDS::BackGround).Required();
  type.Field("PcControlesPanel", &GameFinishUIDS::PcControlesPanel).Required();
  type.Field("PcButtonsList", &GameFinishUIDS::PcButtonsList);
}

void GameFinishUIDS::Initialize() const {
  // Reads the scheme once, so a later change of controls shows here only after another call.
  for (const auto& hint : PcButtonsList) hint->SetActive(AdvancedGameManager::isPcControls);
}

void GameFinishUIDS::ShowGameFinishUI(int remainingLife) const {
  UIManager& manager = *UIManager::Instance;
  SetShown(*GameOverGroup, true);
  // Set after the group is switched on, so that the fade below starts from fully clear.
  GameOverGroup->alpha = 0;
  GameCanvas::Instance->CanInteract = false;
  manager.HidePlayUI();
  // An earlier fade still running would go on changing the alpha that is set next.
  BackGround->StopFade();
  BackGround->alpha = kThinBackdrop;

  // With 2 lives the title is "Fail" and the text "2 chance to escape"; with 0 the title is empty
  // and the text hidden.
  const bool hasChance = remainingLife > 0;
  TitleTxt->text = hasChance ? "Fail" : "";
  ChanceTxt->Object().SetActive(hasChance);
  HasChance->SetActive(hasChance);
  HasNoChance->SetActive(!hasChance);
  if (hasChance) {
    ChanceTxt->text = fmt::format("{} chance to escape", remainingLife);
    // The backdrop deepens only while a life is left; otherwise it stays at 0.2.
    manager.StartRoutine(UIManager::ChangeAlpha(BackGround, 1, kBackdropFade));
  }
  manager.StartRoutine(UIManager::ChangeAlpha(GameOverGroup, 1, kPanelFade));
  manager.OnGameFinishEvent.Raise();
  FreeCursor();
}

}  // namespace Quorvale
