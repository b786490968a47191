/*
 * Samples the frame rate in a routine that starts itself again after each slow result and ends on
 * the first good one. Memory picks a level from 0 to 2. Both the memory choice and the watchdog go
 * through SetQualityLevel, which offers the level to the settings frame before touching the
 * renderer and the preferences. The watchdog reads the stored preference to learn which level it
 * may lower.
 */
#include "game/frontend/AutoQualityAdjuster.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/ui/Text.h"
#include "game/frontend/PlayStart.h"
#include "game/frontend/SettingFrame.h"
#include "game/frontend/Tost.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

QUORVALE_COMPONENT(AutoQualityAdjuster);

void AutoQualityAdjuster::Describe(Description<AutoQualityAdjuster>& type) {
  type.Field("ShowTextOnScreen", &AutoQualityAdjuster::ShowTextOnScreen);
  type.Field("info", &AutoQualityAdjuster::info).Required();
}

int AutoQualityAdjuster::StoredLevel() {
  // A missing key reads as -1 because 0 is a real level.
  const int level = Service<Preferences>().GetInt(StoredSettings::kQuality, -1);
  return level >= 0 && level < Renderer::kQualityLevels ? level : StoredSettings::kDefaultQuality;
}

void AutoQualityAdjuster::Awake() {
  // A later copy removes itself before touching Instance, so the first keeps its reset count.
  if (Instance) return DestroyComponent();
  Instance = this;
  Object().MakePersistent();
  const Device& device = Service<Device>();
  CpuCores = device.processorCount;
  RAM = device.memoryMb;
  VRAM = device.graphicsMemoryMb;
  GPU = device.graphicsName;
}

void AutoQualityAdjuster::Start() {
  constexpr float kFirstChoiceWait = 2;
  constexpr float kFirstWatchWait = 4;
  // The memory choice waits 2 real seconds and the watchdog 4 game seconds, so at normal time
  // scale the sampling starts after the level is set.
  if (PlayStart::Count() == 0) ResetQualityAccordingCapability(kFirstChoiceWait);
  DecreaseQualitIfLag(kFirstWatchWait);
  info->Object().SetActive(ShowTextOnScreen);
  if (ShowTextOnScreen) StartRoutine(ShowDetails());
}

void AutoQualityAdjuster::ResetQualityAccordingCapability(float await) {
  StartRoutine(After(await, Clock::Real, [this] { SetQualityLevel(LevelForMemory()); }));
}

void AutoQualityAdjuster::SetQualityLevel(int qualityLevel) {
  // If the settings frame answers true, neither the renderer nor the preference is changed here.
  if (SettingFrame::Instance && SettingFrame::Instance->QualityChangeNotByPlayer(qualityLevel))
    return;
  Service<Renderer>().SetQuality(qualityLevel);
  // Stores the level the renderer reports, not the argument, so the preference follows what the
  // renderer took.
  Service<Preferences>().SetInt(StoredSettings::kQuality, Service<Renderer>().Quality());
}

int AutoQualityAdjuster::LevelForMemory() const {
  const bool ios = Service<Device>().platform == Platform::IOS;
  const int forMiddle = ios ? 2000 : 4000;
  const int forHighest = ios ? 3000 : 7000;
  // The smaller memory decides, so plenty of one cannot hide a shortage of the other: 8000 and
  // 3000 give level 2 on iOS but 0 elsewhere.
  const int memory = std::min(RAM, VRAM);
  return memory >= forHighest ? 2 : memory >= forMiddle ? 1 : 0;
}

float AutoQualityAdjuster::SampleFrameRate() { return FPS = 1 / Time::Delta(Clock::Real); }

Routine AutoQualityAdjuster::Watch(float wait) {
  constexpr int kSamples = 4;
  constexpr float kSampleGap = 0.5F;
  constexpr float kLowestFrameRate = 20;
  co_await GameSeconds(wait);
  // A level stored below the lowest counts as the lowest, which is never lowered further.
  const int current =
      Service<Preferences>().GetInt(StoredSettings::kQuality, StoredSettings::kDefaultQuality);
  if (current <= 0) co_return;

  float sum = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    sum += SampleFrameRate();
    co_await GameSeconds(kSampleGap);
  }
  const float average = sum / kSamples;
  // Rates of 10, 20, 20 and 26 average 19 and count as slow. An average of exactly 20 passes and
  // ends the watch for good, unless something starts it again.
  if (average >= kLowestFrameRate) co_return;
  if (ResetQaulityCount > 0) {
    --ResetQaulityCount;
    ResetQualityAccordingCapability(0);
    Tost::show(fmt::format("Reset Qaulity dut to low FPS ({:g})", average));
  } else {
    // The guard above has ruled out 0, so this cannot go negative: 2 becomes 1, and 1 becomes 0.
    SetQualityLevel(current - 1);
    Tost::show("Decrease Quality for batter FPS");
  }
  DecreaseQualitIfLag(0);
}

Routine AutoQualityAdjuster::ShowDetails() {
  while (true) {
    co_await RealSeconds(1);
    info->text =
        fmt::format("Your system info \nCPU Cores: {}\nRAM: {}\nVRAM: {}\nGPU: {}\nFPS: {:g}",
                    CpuCores, RAM, VRAM, GPU, SampleFrameRate());
  }
}

}  // namespace Quorvale
