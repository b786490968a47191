/*
 * Counts taps on a button and acts once they stop coming. Start decides whether testing is on and
 * shows or hides the controls to match; each tap raises ClickCount and restarts the wait, and
 * AwaitLastTap reads the total when the wait runs out.
 */
#include "game/devtools/UlmarTestPurpose.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "game/core/LaunchOptions.h"

namespace Quorvale {
namespace {

constexpr float kTapWindowSeconds = 0.5F;
constexpr int kScreenshotTaps = 2;
constexpr int kConsoleTaps = 3;

}  // namespace

QUORVALE_COMPONENT(UlmarTestPurpose);

void UlmarTestPurpose::Describe(Description<UlmarTestPurpose>& type) {
  type.Field("TestingOn", &UlmarTestPurpose::TestingOn);
  type.Field("HidenControleBtn", &UlmarTestPurpose::HidenControleBtn).Required();
  type.Field("TakeSS", &UlmarTestPurpose::TakeSS).Required();
  type.Field("InGameConsole", &UlmarTestPurpose::InGameConsole).Required();
}

void UlmarTestPurpose::Start() {
  // The launch option can turn testing on, but never turns off what the field has already set.
  TestingOn |= Service<LaunchOptions>().testing;
  InGameConsole->SetActive(TestingOn);
  HidenControleBtn->Object().SetActive(TestingOn);
  TakeSS->Object().SetActive(TestingOn);
  if (TestingOn) HidenControleBtn->OnClick.Add(this, &UlmarTestPurpose::OnCLick);
}

void UlmarTestPurpose::OnCLick() {
  ++ClickCount;
  // The window runs from the latest tap: taps at 0, 0.3 and 0.6 seconds are judged together at
  // 1.1.
  Restart(window_, AwaitLastTap());
}

Routine UlmarTestPurpose::AwaitLastTap() {
  co_await RealSeconds(kTapWindowSeconds);
  // Takes the count and clears it for the next series. One tap, or four and more, does nothing.
  const int taps = std::exchange(ClickCount, 0);
  if (taps == kConsoleTaps) InGameConsole->SetActive(!InGameConsole->ActiveSelf());
  if (taps == kScreenshotTaps) TakeSS->OnClick.Raise();
}

}  // namespace Quorvale
