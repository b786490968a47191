/*
 * Waits ten real seconds, then renders the camera at the size of the screen and saves the picture
 * in the data folder under a fixed name.
 */
#include "game/devtools/CombineMeshesExample.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

constexpr float kDelaySeconds = 10;

}  // namespace

QUORVALE_COMPONENT(CombineMeshesExample);

Routine CombineMeshesExample::CaptureLater() {
  // Found before the wait and used after it without a test: the camera must exist and last that
  // long.
  const Ref<Camera> camera = Object().Get<Camera>();
  co_await RealSeconds(kDelaySeconds);
  const IVec2 size = Service<Input>().ScreenSize();
  const std::string path = Service<Device>().dataFolder + "/TerrainImage 2.png";
  Service<Renderer>().Capture(*camera, size.x, size.y).Save(path);
  Log::Info("Screenshot Saved at: {}", path);
}

}  // namespace Quorvale
