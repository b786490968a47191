#include "game/ui/ToBeContinue.h"

#include "engine/scene/Description.h"
#include "engine/ui/Fade.h"
#include "engine/ui/RectTransform.h"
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
  paragraphRoom_ = ParagraphText->Object().Get<RectTransform>()->size;
  paragraphSize_ = ParagraphText->size;
}

void ToBeContinue::ShowThisPanel() { Restart(ending_, PlayEnding()); }

Routine ToBeContinue::PlayEnding() {
  const bool isRavik = AudioManager2D::instance->SelectedCharacterIndex == 0;
  ParagraphTextToShow = (isRavik ? RavikToBeContinueText : VelkoToBeContinueText)->text;
  FitParagraph();
  ParagraphText->text.clear();
  co_await GameSeconds(kLeadIn);

  MainPanel->SetActive(true);
  StartRoutine(Fade(BackGround, 1, kBackdropFade, Clock::Real));
  AudioManager2D::instance->StoryTellPack.PlayAudio(isRavik ? "to be continue - ravik"
                                                            : "to be continue - velko");
  co_await Typewrite(ParagraphText, ParagraphTextToShow, kSecondsPerLetter);

  const std::array buttons{FeedbackBtn, SupportBtn, ShareBtn};
  for (const Ref<SceneObject>& button : buttons) {
    co_await GameSeconds(kButtonGap);
    button->SetActive(true);
  }
  co_await GameSeconds(kHomeButtonGap);
  BackToHomeBtn->SetActive(true);
}

// Either ending is set as large as its box allows, which the shorter Hindi needs, and the box is
// then shrunk about its middle to the whole paragraph in even lines, so that typing starts where
// the paragraph will sit and its last line is not one word.
void ToBeContinue::FitParagraph() {
  RectTransform& box = *ParagraphText->Object().Get<RectTransform>();
  box.size = paragraphRoom_;
  ParagraphText->size = paragraphSize_;
  ParagraphText->text = ParagraphTextToShow;
  ParagraphText->size = ParagraphText->FittedSize(box.size);
  box.size = ParagraphText->PreferredSize(box.size.x) + Vec2(1, 0);  // Lest it break otherwise.
}

}  // namespace Quorvale
