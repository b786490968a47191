/*
 * Deals wattages to the dots, keeps the sum of the connected ones and judges it together with the
 * main switch and three levers. A WireConnector calls ChangeWatt when its wire is joined or
 * lifted. The sum and the switch may come right in either order, and both ways lead to PowerOn,
 * which closes the panel. The levers report to OnSwitchTurnOn once StartThis has subscribed it,
 * and it tests the same sum and switch again before the puzzle is finished.
 */
#include "game/level/WireConnectPuzzle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "game/items/InteractCalling.h"
#include "game/level/ElectricBox.h"
#include "game/level/ItemPutAndUse.h"
#include "game/level/WireConnector.h"
#include "game/player/PlayerControl.h"

namespace Quorvale {
namespace {

constexpr int kSurplusWatts = 2000;
constexpr int kMostDraws = 100;
constexpr float kSecondsBeforeWattages = 2;
constexpr float kFadeSeconds = 0.5F;
constexpr float kLidSeconds = 1;
constexpr float kSecondsBeforeLeversDrop = 1;
constexpr Control kTakenForPanel = Control::Interaction | Control::Body | Control::Look;

// The old panel answers when it likes.
Wait Hesitation() { return RealSeconds(Random::Range(0.2F, 1.5F)); }

}  // namespace

QUORVALE_COMPONENT(WireConnectPuzzle);

void WireConnectPuzzle::Describe(Description<WireConnectPuzzle>& type) {
  using Self = WireConnectPuzzle;
  type.Field("MinWatt", &Self::MinWatt);
  type.Field("MaxWatt", &Self::MaxWatt);
  type.Field("WattMoves", &Self::WattMoves);
  type.Field("OnPuzzleComplete", &Self::OnPuzzleComplete);
  type.Field("MainUIGroup", &Self::MainUIGroup).Required();
  type.Field("wattText", &Self::wattText).Required();
  type.Field("DesignTxt2", &Self::DesignTxt2).Required();
  type.Field("OnSwitchObj", &Self::OnSwitchObj).Required();
  type.Field("OffSwitchObj", &Self::OffSwitchObj).Required();
  type.Field("allDots", &Self::allDots).AtLeast(2);
  type.Field("interact", &Self::interact).Required();
  type.Field("CapObj", &Self::CapObj).Required();
  type.Field("openCapRot", &Self::openCapRot);
  type.Field("defaulCapRot", &Self::defaulCapRot);
  type.Field("SwitchA", &Self::SwitchA).Required();
  type.Field("SwitchB", &Self::SwitchB).Required();
  type.Field("SwitchC", &Self::SwitchC).Required();
  type.Field("SwitchCPutAndUse", &Self::SwitchCPutAndUse).Required();
  type.Field("WhiteLightM", &Self::WhiteLightM).Required();
  type.Field("GreenLightM", &Self::GreenLightM).Required();
  type.Field("RedLightM", &Self::RedLightM).Required();
  type.Field("LightA", &Self::LightA).Required();
  type.Field("LightB", &Self::LightB).Required();
  type.Field("LightC", &Self::LightC).Required();
  type.Field("MotorA", &Self::MotorA).Required();
  type.Field("MotorB", &Self::MotorB).Required();
  type.Field("MotorAudio", &Self::MotorAudio).Required();
  type.Field("AudioSource2D", &Self::AudioSource2D).Required();
  type.Field("WireConnect", &Self::WireConnect);
  type.Field("TurnOn", &Self::TurnOn);
  type.Field("Switch", &Self::Switch);
  type.Operation("OpenBtnCE", &Self::OpenBtnCE);
  type.Operation("CloseBtnCE", &Self::CloseBtnCE);
  type.Operation("SwitchBtnCE", &Self::SwitchBtnCE);
}

// Splits one random total into parts. For a total of 6000 and a count of 3, the average is 2000
// and a factor of 1.25 takes 2500; of the 3500 left, the average is 1750 and a factor of 0.5 takes
// 875; the last part gets the other 2625. Taking the rest keeps the sum exact, and since a factor
// of 1.5 at two parts takes at most three quarters, something is left for it.
std::vector<int> WireConnectPuzzle::GenerateRandomWattValues(int lower, int upper, int count) {
  std::vector<int> values;
  int remaining = Random::Range(lower, upper + kSurplusWatts);
  for (int left = count; left > 1; --left) {
    const int average = remaining / left;
    values.push_back(static_cast<int>(static_cast<float>(average) * Random::Range(0.5F, 1.5F)));
    remaining -= values.back();
  }
  values.push_back(remaining);
  return values;
}

void WireConnectPuzzle::Start() {
  wattText->text = "----wh";
  DesignTxt2->text = "OFF";
  SetShown(*MainUIGroup, false);
  StartRoutine(After(kSecondsBeforeWattages, Clock::Real, [this] { AssignWattages(); }));
}

// Stored wattages are kept, unless they would block the story for good.
void WireConnectPuzzle::AssignWattages() {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const std::vector<int> values =
        GenerateRandomWattValues(MinWatt, MaxWatt, static_cast<int>(allDots.size()));
    for (std::size_t i = 0; i < allDots.size(); ++i) {
      // SetGainValue prefers a stored number to the one it is given. The first draw therefore
      // tests what was saved, and later draws must overwrite the store first or the same wattages
      // would come back.
      if (draw > 0) Service<Preferences>().SetInt(allDots[i]->Object().name, values[i]);
      // The dots reach allDots and ChangeWatt through Mother, which they get here, two real
      // seconds after Start.
      allDots[i]->Mother = this;
      allDots[i]->SetGainValue(values[i]);
    }
    if (DotsAreSolvable()) return;
  }
  // The wattages of the last draw stay on the dots and in the store.
  Log::Error("{}: no choice of wires can meet the window", Label());
}

// Asks whether some choice of dots adds up to a sum in the window. An entry of the table is true
// when dots seen so far can make that sum. With 1500 and 2600, the first marks 1500 and the second
// marks 2600 and 4100, which lies between 4000 and 4500.
bool WireConnectPuzzle::DotsAreSolvable() const {
  // The size is at least one, so that entry 0, the sum of no dots, exists even for a negative
  // MaxWatt.
  std::vector<bool> reachable(std::max(MaxWatt, 0) + 1);
  reachable[0] = true;
  bool solvable = false;
  std::int64_t total = 0;
  for (const Ref<WireConnector>& dot : allDots) {
    total += dot->GainValue;
    // A negative value would index past the end of the table. The limit on the total keeps
    // CurrentWatt, which adds up the same values, within an int.
    if (dot->GainValue <= 0 || total > std::numeric_limits<int>::max()) return false;
    // Counting down uses each dot once. Counting up, a single dot of 1500 would mark 3000 and then
    // 4500, and pass as a solution.
    for (int sum = MaxWatt; sum >= dot->GainValue; --sum) {
      if (reachable[sum - dot->GainValue]) reachable[sum] = true;
      solvable |= reachable[sum] && InWindow(sum);
    }
  }
  return solvable;
}

void WireConnectPuzzle::StartThis() {
  SwitchA->SetAccessHandle(true);
  SwitchB->SetAccessHandle(true);
  // SwitchC is not opened here like the other two; the access goes to SwitchCPutAndUse.
  SwitchCPutAndUse->SetAccessActive(true);
  for (const Ref<ElectricBox>& lever : {SwitchA, SwitchB, SwitchC}) {
    lever->OnHandleChange.Add(this, &WireConnectPuzzle::OnSwitchTurnOn);
  }
  CanAccess = true;
  interact->SetAccess(true);
}

void WireConnectPuzzle::OpenBtnCE() {
  Log::Info("Wire Puzzle Click:{}", CanAccess ? "True" : "False");
  // The flag drops as the panel opens and returns only when the closing fade has ended, so taps in
  // between do nothing.
  if (!std::exchange(CanAccess, false)) return;
  interact->ShowHideBlinking(false);
  SetShown(*MainUIGroup, true);
  // Set after SetShown, so that the fade begins from a transparent panel.
  MainUIGroup->alpha = 0;
  StartRoutine(Fade(MainUIGroup, 1, kFadeSeconds, Clock::Game));
  Restart(RealEffect, RunMeter());
  TurnLid(openCapRot);
  TakeControl(kTakenForPanel);
}

void WireConnectPuzzle::CloseBtnCE() {
  Log::Info("Wire Puzzle Close:{}", CanAccess ? "True" : "False");
  // The switch may answer after the player has left, and his control is then not ours to give.
  if (!std::exchange(MainUIGroup->interactable, false)) return;
  // Control returns at once, but access, lid and meter wait for the end of the fade, so the panel
  // cannot be opened while it is still fading out.
  StartRoutine(FadeAway(MainUIGroup, kFadeSeconds, Clock::Game, [this] {
    CanAccess = true;
    TurnLid(defaulCapRot);
    RealEffect.Stop();
  }));
  GiveControl(kTakenForPanel);
}

void WireConnectPuzzle::TurnLid(float yaw) {
  Restart(lidTurn_, EaseLocalRotation(CapObj, Euler(0, yaw, 0), kLidSeconds));
}

// Has no end of its own and runs until CloseBtnCE stops RealEffect. With WattMoves at 2 and 4200
// watts the jitter is 84, so the meter wanders between about 4116 and 4284. The sum is made in 64
// bits because a large wattage plus its jitter may not fit an int.
Routine WireConnectPuzzle::RunMeter() {
  while (true) {
    const auto jitter = static_cast<int>(WattMoves * static_cast<float>(CurrentWatt) / 100);
    const std::int64_t shown = std::int64_t{CurrentWatt} + Random::Range(-jitter, jitter);
    if (shown < 0) CurrentWatt = 0;
    wattText->text = fmt::format("{:04}wh", std::max<std::int64_t>(shown, 0));
    co_await Hesitation();
  }
}

void WireConnectPuzzle::ChangeWatt(int value) {
  CurrentWatt += value;
  if (CurrentWatt < MinWatt) {
    DesignTxt2->text = "OFF";
  } else if (CurrentWatt > MaxWatt) {
    DesignTxt2->text = "overload";
    // SwitchBtnCE flips the switch, so it is the test of isOn that makes this a switching off.
    // FlipSwitch later writes OFF over the overload text.
    if (isOn) SwitchBtnCE();
  } else if (isOn) {
    PowerOn();
  } else {
    DesignTxt2->text = "----";
  }
}

void WireConnectPuzzle::PlayWireConnect() {
  AudioSource2D->pitch = Random::Range(0.7F, 1.5F);
  AudioSource2D->Play(WireConnect);
}

void WireConnectPuzzle::SwitchBtnCE() { Restart(MainSwitchIE, FlipSwitch()); }

// The switch moves at once, but the sum is read after the wait, so wires changed meanwhile count.
// Below the window the switch stays on, and ChangeWatt calls PowerOn when the sum comes right.
Routine WireConnectPuzzle::FlipSwitch() {
  SetSwitch(!isOn);
  AudioSource2D->Play(Switch);
  co_await Hesitation();
  if (!isOn) {
    DesignTxt2->text = "OFF";
  } else if (InWindow(CurrentWatt)) {
    PowerOn();
  } else if (CurrentWatt > MaxWatt) {
    // Set directly, since SwitchBtnCE would restart this very routine and play the sound again.
    SetSwitch(false);
  }
}

void WireConnectPuzzle::SetSwitch(bool on) {
  isOn = on;
  OnSwitchObj->SetActive(on);
  OffSwitchObj->SetActive(!on);
}

void WireConnectPuzzle::PowerOn() {
  DesignTxt2->text = "ON";
  MotorA->material = WhiteLightM;
  LightA->material = GreenLightM;
  AudioSource2D->Play(TurnOn);
  CloseBtnCE();
}

// Serves all three levers. A lever going off only refreshes the lamps. Once A and B are both on,
// anything else that is wrong, SwitchC included, makes those two fall back after a second.
void WireConnectPuzzle::OnSwitchTurnOn(bool state) {
  ShowLeverLamps(SwitchA->isHandleOn, SwitchB->isHandleOn);
  if (!state || !SwitchA->isHandleOn || !SwitchB->isHandleOn) return;
  // The switch stays on below the window, so without the sum the levers would finish a puzzle
  // whose wires were never connected.
  if (SwitchC->isHandleOn && isOn && InWindow(CurrentWatt)) {
    OnComplete();
    MotorB->material = GreenLightM;
  } else {
    StartRoutine(DropLevers());
  }
}

// SwitchC keeps its position; only A and B have to be thrown again.
Routine WireConnectPuzzle::DropLevers() {
  co_await GameSeconds(kSecondsBeforeLeversDrop);
  SwitchA->SetHandle(false);
  SwitchB->SetHandle(false);
  ShowLeverLamps(false, false);
}

void WireConnectPuzzle::ShowLeverLamps(bool aIsOn, bool bIsOn) {
  LightB->material = aIsOn ? GreenLightM : RedLightM;
  LightC->material = bIsOn ? GreenLightM : RedLightM;
}

void WireConnectPuzzle::OnComplete() {
  // The levers can be thrown again after success, and this keeps the event and the motor sound to
  // a single time.
  if (std::exchange(isComplete, true)) return;
  OnPuzzleComplete.Raise();
  MotorAudio->Play();
}

}  // namespace Quorvale
