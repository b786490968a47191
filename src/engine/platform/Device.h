// Facts about the machine and the running program, and the game's few wishes of them. They start
// as this machine's own; a test may set any.
#pragma once

#include <string>

#include "engine/scene/System.h"

namespace Quorvale {

enum class Platform { Android, IOS, Windows, Editor, Other };

struct Device : System {
  Device();

  Platform platform = Platform::Other;
  int processorCount = 1;
  int memoryMb = 0;
  // Known once there is a window. The memory stays 0 where the driver does not tell.
  std::string graphicsName;
  int graphicsMemoryMb = 0;

  std::string appVersion;
  std::string dataFolder;  // For preferences and photos; with no slash at the end.

  int targetFrameRate = 0;  // 0 or less leaves the pace to the display.
  bool quitRequested = false;
};

}  // namespace Quorvale
