/*
 * Plays the end screen as one routine: it picks the chosen character's paragraph, waits, shows the
 * panel, starts the narration, types the text and then reveals the buttons. Awake must have run
 * first, since the routine uses the fit that is made there. The waits count game time, while the
 * backdrop fades on the real clock.
 */
#include "game/ui/ToBeContinue.h"

#include "engine/scene/Description.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "game/core/AudioManager2D.h"
#include "game/ui/TextFile.h"

namespace Quorvale {
namespace {

constexpr float kLeadIn = 8;
constexpr float kBackdropFade = 3;
constexpr float kSecondsPerLetter = 0.06F;
constexpr float kButtonGap = 1;
constexpr float kHomeButtonGap = 3;

}  // namespace

QUORVALE_COMPONENT(ToBeContinue);

void ToBeContinue::Describe(Description<ToBeContinue>& type) {
  type.Field("MainPanel", &ToBeContinue::MainPanel).Required();
  type.Field("FeedbackBtn", &ToBeContinue::FeedbackBtn).Required();
  type.Field("SupportBtn", &ToBeContinue::SupportBtn).Required();
  type.Field("ShareBtn", &ToBeContinue::ShareBtn).Required();
  type.Field("BackToHomeBtn", &ToBeContinue::BackToHomeBtn).Required();
  type.Field("BackGround", &ToBeContinue::BackGround).Required();
  type.Field("ParagraphText", &ToBeContinue::ParagraphText).Required();
  type.Field("RavikToBeContinueText", &ToBeContinue::RavikToBeContinueText).Required();
  type.Field("VelkoToBeContinueText", &ToBeContinue::VelkoToBeContinueText).Required();
  type.Operation("ShowThisPanel", &ToBeContinue::ShowThisPanel);
}

void ToBeContinue::Awake() {
  Instance = this;
  // Made here because it needs the label, a described field that is not yet set when the object is
  // constructed.
  paragraphFit_.emplace(*ParagraphText);
}

// The handle is kept so that a second call restarts the ending instead of running two at once.
void ToBeContinue::ShowThisPanel() { Restart(ending_, PlayEnding()); }

Routine ToBeContinue::PlayEnding() {
  const bool isRavik = AudioManager2D::instance->SelectedCharacterIndex == 0;
  ParagraphTextToShow = (isRavik ? RavikToBeContinueText : VelkoToBeContinueText)->text;
  // Either ending is set as large as its box allows, which the shorter Hindi needs.
  paragraphFit_->Fit(*ParagraphText, ParagraphTextToShow);
  // The size was fitted to the whole paragraph, so the label is emptied only now, ready for
  // typing.
  ParagraphText->text.clear();
  co_await GameSeconds(kLeadIn);

  MainPanel->SetActive(true);
  // Not awaited, so the fade, the narration and the typing run side by side.
  StartRoutine(Fade(BackGround, 1, kBackdropFade, Clock::Real));
  AudioManager2D::instance->StoryTellPack.PlayAudio(isRavik ? "to be continue - ravik"
                                                            : "to be continue - velko");
  // At this pace a hundred letters take six seconds.
  co_await Typewrite(ParagraphText, ParagraphTextToShow, kSecondsPerLetter);

  // Counted from the last letter, these appear after 1, 2 and 3 seconds, and the home button after
  // 6.
  const std::array buttons{FeedbackBtn, SupportBtn, ShareBtn};
  for (const Ref<SceneObject>& button : buttons) {
    co_await GameSeconds(kButtonGap);
    button->SetActive(true);
  }
  co_await GameSeconds(kHomeButtonGap);
  BackToHomeBtn->SetActive(true);
}

}  // namespace Quorvale
