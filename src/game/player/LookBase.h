// What both look components do: keep a yaw and a pitch, add the look input of the control scheme
// to them, smooth the result and shake.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/StoredSettings.h"

namespace Quorvale {

class Camera;

class LookBase : public Component {
 public:
  // The stored factor on all look input.
  static constexpr const char* kSensitivityKey = StoredSettings::kMouseSensitivity;

  static void Describe(Description<LookBase>& type);

  void Awake() override;
  void Start() override;

  Ref<SceneObject> viewTarget;
  float horizontalRotationSpeed = 250;
  float verticalRotationSpeed = 150;
  float rotationDampening = 0.75F;  // The smaller, the sooner the view is where it is aimed.
  float minVerticalAngle = -60;
  float maxVerticalAngle = 60;
  float h = 0;  // Yaw.
  float v = 0;  // Pitch; positive looks down.
  float fCamShakeImpulse = 0;
  Ref<Camera> camera;

 protected:
  // Aims the way the object now faces.
  void TakeAnglesFromObject();
  void AddLookInput();
  void Smooth();
  void Shake(SceneObject& shaken);

  Quat smoothRotation_;
};

}  // namespace Quorvale
