/*
 * Turns mouse or touchpad movement into a yaw and a pitch, and eases a smoothed rotation towards
 * them. The angles begin at the object's own rotation, so the view does not jump at the start.
 * Smooth only updates the stored rotation; applying it to an object is left to the derived
 * classes, as is choosing what Shake moves.
 */
#include "game/player/LookBase.h"

#include "engine/input/NamedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/Touchpad.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {
namespace {

constexpr float kShakeReach = 0.25F;
constexpr float kShakeDecay = 4;
constexpr float kFaintestShake = 0.01F;

// The share of the remaining turn that is made in one frame.
float SmoothingFactor(float dampening) { return 1 / (80 * std::exp(-2 / dampening) + 1); }

}  // namespace

void LookBase::Describe(Description<LookBase>& type) {
  type.Field("viewTarget", &LookBase::viewTarget);
  type.Field("horizontalRotationSpeed", &LookBase::horizontalRotationSpeed);
  type.Field("verticalRotationSpeed", &LookBase::verticalRotationSpeed);
  type.Field("rotationDampening", &LookBase::rotationDampening);
  type.Field("minVerticalAngle", &LookBase::minVerticalAngle);
  type.Field("maxVerticalAngle", &LookBase::maxVerticalAngle);
  type.Field("fCamShakeImpulse", &LookBase::fCamShakeImpulse);
}

void LookBase::Awake() { camera = Object().Get<Camera>(); }

void LookBase::Start() { TakeAnglesFromObject(); }

void LookBase::TakeAnglesFromObject() {
  smoothRotation_ = Object().Rotation();
  const Vec3 angles = EulerAngles(smoothRotation_);
  // Looking up reads back as nearly 360, which the limits would take for far down.
  v = SignedDegrees(angles.x);
  h = angles.y;
}

void LookBase::AddLookInput() {
  // The pad's own sensitivity is already in its values; the mouse has only the stored factor.
  const Vec2 input =
      AdvancedGameManager::isPcControls
          ? Vec2(NamedAxis("Mouse X"), NamedAxis("Mouse Y"))
          : Vec2(Touchpad::Instance->HorizontalValue, Touchpad::Instance->VerticalValue) *
                Time::Delta();
  const float sensitivity = StoredSettings::ReadFloat(kSensitivityKey);
  // The remainder keeps the yaw from growing without end and leaves the direction the same: 350
  // plus 20 becomes 10.
  h = std::fmod(h + input.x * horizontalRotationSpeed * sensitivity, 360.0F);
  // Subtracted because a positive pitch looks down, so upward input has to lower it.
  v = std::clamp(v - input.y * verticalRotationSpeed * sensitivity, minVerticalAngle,
                 maxVerticalAngle);
}

void LookBase::Smooth() {
  // With the default dampening of 0.75 the factor is 1 / (80 * 0.0695 + 1), about 0.15, so each
  // call makes some 15 percent of the remaining turn.
  smoothRotation_ = Lerp(smoothRotation_, Euler(v, h, 0), SmoothingFactor(rotationDampening));
}

void LookBase::Shake(SceneObject& shaken) {
  if (fCamShakeImpulse <= 0) return;
  const auto jolt = [this] { return Random::Range(-fCamShakeImpulse, fCamShakeImpulse); };
  // An impulse of 0.2 moves each axis by at most 0.05. The jolt is added to the current position
  // and is not taken back here.
  shaken.SetPosition(shaken.Position() + Vec3{jolt(), jolt(), jolt()} * kShakeReach);
  fCamShakeImpulse -= kShakeDecay * fCamShakeImpulse * Time::Delta();
  // The decay takes a share of what is left and would not reach 0 by itself.
  if (fCamShakeImpulse < kFaintestShake) fCamShakeImpulse = 0;
}

}  // namespace Quorvale
