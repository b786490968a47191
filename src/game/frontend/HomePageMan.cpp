/*
 * Drives the home page, drifting the camera between two positions while the buttons hand over to
 * the play menu or the settings. Hiding the page clears isHomePageUIAccessabl and showing it sets
 * the flag again, and the play and settings clicks are ignored while it is clear. The support
 * panel is worked by raising its own buttons' clicks, and NeedToShowMiniSupport carries a
 * postponed opening until the page returns.
 */
#include "game/frontend/HomePageMan.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "game/core/AudioManager2D.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/frontend/MiniSupportPanel.h"
#include "game/frontend/SettingFrame.h"
#include "game/ui/Cursor.h"
#include "game/ui/SlideHideShow.h"

namespace Quorvale {

QUORVALE_COMPONENT(HomePageMan);

void HomePageMan::Describe(Description<HomePageMan>& type) {
  type.Field("MainCamera", &HomePageMan::MainCamera).Required();
  type.Field("startPosition", &HomePageMan::startPosition).Required();
  type.Field("endPosition", &HomePageMan::endPosition).Required();
  type.Field("moveSpeed", &HomePageMan::moveSpeed);
  type.Field("PlayBtn", &HomePageMan::PlayBtn).Required();
  type.Field("SettingBtn", &HomePageMan::SettingBtn).Required();
  type.Field("ExitBtn", &HomePageMan::ExitBtn).Required();
  type.Field("MainPanel", &HomePageMan::MainPanel).Required();
  type.Field("MainGameLogo", &HomePageMan::MainGameLogo).Required();
  type.Field("WhatToExitPopUp", &HomePageMan::WhatToExitPopUp).Required();
  type.Field("ItsNotPCVersionPopUp", &HomePageMan::ItsNotPCVersionPopUp).Required();
  type.Field("isHomePageUIAccessabl", &HomePageMan::isHomePageUIAccessabl);
  type.Field("DisclaimerPanel", &HomePageMan::DisclaimerPanel).Required();
  type.Field("HeadPhone", &HomePageMan::HeadPhone).Required();
  type.Field("BlackPanel", &HomePageMan::BlackPanel).Required();
  type.Field("MiniSupportPanel", &HomePageMan::MiniSupportPanel).Required();
  type.Operation("ExitBtnCE", &HomePageMan::ExitBtnCE);
}

void HomePageMan::Awake() {
  Instance = this;
  PlayBtn->OnClick.Add(this, &HomePageMan::PlayClickEvent);
  SettingBtn->OnClick.Add(this, &HomePageMan::SettingBtnCE);
  // The sound library lasts the run, so one that has not started yet marks the first arrival.
  if (!AudioManager2D::instance || AudioManager2D::instance->TempX) StartRoutine(Starting());
  ItsNotPCVersionPopUp->SetActive(Service<Device>().platform == Platform::Windows);
}

void HomePageMan::Start() {
  MainCamera->Object().SetPosition(startPosition->Position());
  ExitBtn->OnClick.Add(this, &HomePageMan::ExitBtnCE);
  FreeCursor();
}

void HomePageMan::Update() {
  // A triangle wave: as time times speed goes 0, 0.5, 1, 1.5, 2, this gives 0, 0.5, 1, 0.5, 0.
  // SmoothStep then softens the turn at each end.
  const float toAndFro = 1 - std::abs(std::fmod(Time::Now() * moveSpeed, 2.0F) - 1);
  MainCamera->Object().SetPosition(
      Lerp(startPosition->Position(), endPosition->Position(), SmoothStep(toAndFro)));
  if (Service<Input>().Pressed(Key::Escape)) {
    WhatToExitPopUp->SetActive(!WhatToExitPopUp->ActiveSelf());
  }
}

void HomePageMan::PlayClickEvent() {
  // A click that arrives after the page was hidden is dropped, so it cannot open a second frame
  // over the first.
  if (!isHomePageUIAccessabl) return;
  HideAllHomePageUI();
  DifficultyFrame::Instance->SlideHideShow->ShowThis();
}

void HomePageMan::SettingBtnCE() {
  if (!isHomePageUIAccessabl) return;
  HideAllHomePageUI();
  SettingFrame::Instance->SlideHideShow->ShowThis();
}

void HomePageMan::ExitBtnCE() { Service<Device>().quitRequested = true; }

void HomePageMan::ShowAllHomePageUI() {
  isHomePageUIAccessabl = true;
  Slide(&SlideHideShow::ShowThis);
  // The exchange clears the flag as it is read, so one postponement leads to one opening at most.
  if (std::exchange(NeedToShowMiniSupport, false)) MiniSupportPanel->OpenBtn->OnClick.Raise();
}

void HomePageMan::HideAllHomePageUI() {
  isHomePageUIAccessabl = false;
  Slide(&SlideHideShow::HideThis);
  // An active close button is taken as the sign that the support panel is open. If it is not, the
  // early return leaves the flag as it was, so an opening postponed by Starting is not lost.
  if (!MiniSupportPanel->CloseBtn->Object().ActiveSelf()) return;
  MiniSupportPanel->CloseBtn->OnClick.Raise();
  NeedToShowMiniSupport = true;
}

void HomePageMan::Slide(void (SlideHideShow::*slide)()) const {
  // Showing and hiding share this list, so both move the same three parts. Each needs a
  // SlideHideShow, because the result of the lookup is dereferenced.
  for (const SceneObject* part : {&PlayBtn->Object(), &SettingBtn->Object(), &*MainGameLogo}) {
    std::invoke(slide, *Ref(part->Get<SlideHideShow>()));
  }
}

// The fades run as routines of their own, so the waits here have to cover them. The disclaimer
// fades from second 3 to 4, the headphone notice comes in from 4 to 5 and stays until 6, it and
// the black panel fade until 7, and the support panel is dealt with at 8. Real time keeps this
// schedule independent of the game clock.
Routine HomePageMan::Starting() {
  constexpr float kDisclaimerSeconds = 3;
  constexpr float kFadeSeconds = 1;
  constexpr float kHoldSeconds = 1;
  for (const auto& notice : {DisclaimerPanel, HeadPhone, BlackPanel})
    notice->Object().SetActive(true);
  co_await RealSeconds(kDisclaimerSeconds);

  StartRoutine(FadeAway(DisclaimerPanel, kFadeSeconds, Clock::Real));
  // Cleared here so that the fade to 1 a second later starts from nothing.
  HeadPhone->alpha = 0;
  co_await RealSeconds(kFadeSeconds);
  StartRoutine(Fade(HeadPhone, 1, kFadeSeconds, Clock::Real));
  co_await RealSeconds(kFadeSeconds + kHoldSeconds);

  for (const auto& notice : {HeadPhone, BlackPanel}) {
    notice->interactable = false;
    StartRoutine(FadeAway(notice, kFadeSeconds, Clock::Real));
  }
  co_await RealSeconds(kFadeSeconds + kHoldSeconds);
  // If he has already gone on to a frame, the panel waits for the page: opened now, it would peek
  // out half hidden from under the frame.
  NeedToShowMiniSupport = !isHomePageUIAccessabl;
  // The flag set above and this test are opposites, so the panel opens either now or on the page's
  // return, not both.
  if (isHomePageUIAccessabl) MiniSupportPanel->OpenBtn->OnClick.Raise();
}

}  // namespace Quorvale
