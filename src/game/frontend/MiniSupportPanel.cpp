/*
 * Opens the store page, the feedback form or the maker's page, or offers an invitation text for
 * sharing. The handlers hold no state: each reads its address from Configuration when pressed and
 * leaves the outcome, including any notice to the player, to OpenWebPage or ShareText.
 */
#include "game/frontend/MiniSupportPanel.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "game/core/Configuration.h"
#include "game/frontend/Sharing.h"

namespace Quorvale {

QUORVALE_COMPONENT(MiniSupportPanel);

void MiniSupportPanel::Describe(Description<MiniSupportPanel>& type) {
  type.Field("CloseBtn", &MiniSupportPanel::CloseBtn);
  type.Field("OpenBtn", &MiniSupportPanel::OpenBtn);
  type.Operation("RateIsClickCE", &MiniSupportPanel::RateIsClickCE);
  type.Operation("FeedbackBtnCE", &MiniSupportPanel::FeedbackBtnCE);
  type.Operation("OnQRCodeClickCE", &MiniSupportPanel::OnQRCodeClickCE);
  type.Operation("ShareClickCE", &MiniSupportPanel::ShareClickCE);
}

void MiniSupportPanel::RateIsClickCE() { OpenWebPage(Service<Configuration>().storePage); }

void MiniSupportPanel::FeedbackBtnCE() { OpenWebPage(Service<Configuration>().feedbackForm); }

void MiniSupportPanel::OnQRCodeClickCE() { OpenWebPage(Service<Configuration>().makerPage); }

Routine MiniSupportPanel::ShareTextInAnroid() {
  // The routine gives up its turn here, so the share call runs a frame after the press.
  co_await NextFrame();
  // The store address closes the message; if it is empty, the text still goes out and ends after
  // "Download now: ".
  ShareText("Play Quorvale now",
            "Ready to face your fears? Play Quorvale - a terrifying experience that will keep you "
            "on edge! \n\n Download now: " +
                Service<Configuration>().storePage);
}

}  // namespace Quorvale
