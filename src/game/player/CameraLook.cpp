/*
 * Places this object at the view target each frame with a smoothed rotation, then shakes the main
 * camera.
 */
#include "game/player/CameraLook.h"

#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(CameraLook);

void CameraLook::Awake() {
  LookBase::Awake();
  Instance = this;
}

void CameraLook::LateUpdate() {
  if (!viewTarget) return;
  AddLookInput();
  Smooth();
  const Vec3 angles = EulerAngles(smoothRotation_);
  // Drops the roll that smoothing between rotations can bring in, which would tilt the horizon.
  smoothRotation_ = Euler(angles.x, angles.y, 0);
  Object().SetPose(viewTarget->Position(), smoothRotation_);
  if (Camera* main = Camera::Main()) Shake(main->Object());
}

}  // namespace Quorvale
