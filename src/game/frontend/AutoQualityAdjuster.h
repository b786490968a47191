// Chooses the quality level from the device's memory before the very first game, and lowers it
// while the game runs too slowly. It lasts the whole run.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Text;

class AutoQualityAdjuster : public Component {
 public:
  static constexpr int kResets = 3;

  static inline Ref<AutoQualityAdjuster> Instance;
  static void Describe(Description<AutoQualityAdjuster>& type);

  // The default, if none is stored or the stored one is no level.
  static int StoredLevel();

  void ResetQualityAccordingCapability(float await);
  void SetQualityLevel(int qualityLevel);
  // Starts the frame-rate watchdog afresh after that wait.
  void DecreaseQualitIfLag(float wait) { Restart(DecreaseQualitIfLagRunning, Watch(wait)); }

  void Awake() override;
  void Start() override;

  bool ShowTextOnScreen = false;
  Ref<Text> info;
  int CpuCores = 0;
  int RAM = 0;  // In MB, as VRAM is.
  int VRAM = 0;
  std::string GPU;
  float FPS = 0;
  // How many more slow checks go back to the memory's level before one lowers the level.
  int ResetQaulityCount = kResets;

 private:
  int LevelForMemory() const;
  float SampleFrameRate();
  Routine Watch(float wait);
  Routine ShowDetails();

  RoutineHandle DecreaseQualitIfLagRunning;
};

}  // namespace Quorvale
