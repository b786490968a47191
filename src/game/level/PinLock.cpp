/*
 * Runs a keypad panel from opening to the right code. The InteractCalling on the same object opens
 * it, each button sends its label to WriteSomething, and Judge compares the display with passKey
 * after each key but C. Closing goes through Dismiss, which returns body and look control at once;
 * control of interaction follows in the callback handed to the fade. A right code takes the same
 * path, with Unlock as the callback.
 */
#include "game/level/PinLock.h"

#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "game/items/InteractCalling.h"
#include "game/player/PlayerControl.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kSuccessFadeSeconds = 1;
constexpr Color kTypingColor{1, 1, 1, 1};
constexpr Color kRightColor{0, 1, 0, 1};
constexpr Color kWrongColor{1, 0, 0, 1};

bool IsWholeNumber(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus, so one plus is taken off first. Empty text
  // and numbers beyond the range of int fail.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

}  // namespace

QUORVALE_COMPONENT(PinLock);

void PinLock::Describe(Description<PinLock>& type) {
  type.Field("Password", &PinLock::Password).Required();
  type.Field("otherPasswords", &PinLock::otherPasswords).AtLeast(1);
  type.Field("MainCanvasGroup", &PinLock::MainCanvasGroup).Required();
  type.Field("PinShowTxt", &PinLock::PinShowTxt).Required();
  type.Field("BtnParent", &PinLock::BtnParent).Required();
  type.Field("GreenLight", &PinLock::GreenLight).Required();
  type.Field("RedLight", &PinLock::RedLight).Required();
  type.Field("MainSource", &PinLock::MainSource).Required();
  type.Field("BtnClickAC", &PinLock::BtnClickAC);
  type.Field("CorrectAC", &PinLock::CorrectAC);
  type.Field("WrongAC", &PinLock::WrongAC);
  type.Field("OnUnlock", &PinLock::OnUnlock);
  type.Operation("EraseBtnCE", &PinLock::EraseBtnCE);
  type.Operation("CloseUIPanel", &PinLock::CloseUIPanel);
}

void PinLock::Awake() {
  Calling = Object().Get<InteractCalling>();
  Calling->OnInteractEvent.Add(this, &PinLock::OpenUIPanel);
}

void PinLock::Start() {
  // The working code is a copy, so ChangePassword leaves the described Password as it was.
  passKey = Password;
  AllButtons = BtnParent->GetAllInChildren<Button>();
  for (const Ref<Button>& button : AllButtons) {
    const Ref<Text> label = button->Object().GetInChildren<Text>();
    button->OnClick.Add(this, [this, label] { WriteSomething(label->text); });
  }
  Locked();
}

void PinLock::SetCanUse(bool state) {
  CanUseThis = state;
  Calling->SetAccess(state);
}

void PinLock::ChangePassword() {
  // Needs at least one entry to pick from, which Describe asks for.
  passKey = Random::Pick(otherPasswords);
  Locked();
}

void PinLock::WriteSomething(const std::string& txt) {
  std::string& display = PinShowTxt->text;
  // Clearing skips Judge, so it makes no key sound and leaves the colour alone.
  if (txt == "C") return display.clear();
  if (txt == "X") {
    EraseBtnCE();
  } else {
    // A text that does not stay a number is replaced by the new key. After "!wrong!" a 4 gives
    // "!wrong!4", which is no number, so the display starts over with "4". Codes must therefore
    // fit an int, or their last digit would wipe the rest.
    display = IsWholeNumber(display + txt) ? display + txt : txt;
  }
  Judge();
}

void PinLock::EraseBtnCE() {
  // Calling pop_back on an empty string is undefined.
  if (!PinShowTxt->text.empty()) PinShowTxt->text.pop_back();
}

void PinLock::Judge() {
  Text& display = *PinShowTxt;
  // There is no enter key: the length of the entry triggers the verdict. With the code 4711, "471"
  // is still typing, while "4712" is wrong at once. The comparison is by text, so leading zeros
  // count.
  if (display.text.size() < passKey.size()) {
    display.color = kTypingColor;
    MainSource->pitch = Random::Range(0.5F, 1.3F);
    MainSource->Play(BtnClickAC);
  } else if (display.text == passKey) {
    display.text = "correct";
    display.color = kRightColor;
    // The handle is kept so that OpenUIPanel can tell that a right code is still fading out.
    unlocking_ = Dismiss(kSuccessFadeSeconds, [this] { Unlock(); });
    MainSource->Play(CorrectAC);
  } else {
    display.text = "!wrong!";
    display.color = kWrongColor;
    Locked();
    MainSource->Play(WrongAC);
  }
}

// Once the code is in the keypad has nothing more to offer, until the story arms it again.
void PinLock::Unlock() {
  SetCanUse(false);
  Unlocked();
  OnUnlock.Raise();
  GiveControl(Control::Interaction);
}

void PinLock::ShowLamps(bool unlocked) {
  GreenLight->SetActive(unlocked);
  RedLight->SetActive(!unlocked);
}

void PinLock::OpenUIPanel() {
  // The prompt is back before the panel has faded, and a new fade would cancel the right code.
  if (unlocking_.Running()) return;
  PinShowTxt->text.clear();
  SetShown(*MainCanvasGroup, true);
  // Set after SetShown, so that the fade starts from an invisible panel.
  MainCanvasGroup->alpha = 0;
  StartRoutine(Fade(MainCanvasGroup, 1, kFadeSeconds, Clock::Game));
  // Added at each opening and removed in Dismiss, so a closed panel does not react to the end of
  // the game.
  UIManager::Instance->OnGameFinishEvent.Add(this, &PinLock::CloseIfGameFinish);
  TakeControl(Control::Interaction | Control::Body | Control::Look);
}

void PinLock::CloseUIPanel() {
  Dismiss(kFadeSeconds, [] { GiveControl(Control::Interaction); });
}

// The empty callback leaves interaction control taken, as the game is over.
void PinLock::CloseIfGameFinish() { Dismiss(kFadeSeconds, {}); }

RoutineHandle PinLock::Dismiss(float seconds, std::function<void()> then) {
  // A tap on the fading panel's close button would otherwise cancel a right code.
  MainCanvasGroup->interactable = false;
  UIManager::Instance->OnGameFinishEvent.RemoveAll(this);
  GiveControl(Control::Body | Control::Look);
  return StartRoutine(FadeAway(MainCanvasGroup, seconds, Clock::Game, std::move(then)));
}

}  // namespace Quorvale
