/*
 * Fills in what SDL and the build can tell without a window.
 */
#include "engine/platform/Device.h"

#include <SDL_cpuinfo.h>

namespace Quorvale {

Device::Device()
    : processorCount(SDL_GetCPUCount()),
      memoryMb(SDL_GetSystemRAM()),
      appVersion(QUORVALE_VERSION) {}

}  // namespace Quorvale
