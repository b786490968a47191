// The player's camera. It follows his head and turns with his input unless a panel or a scripted
// scene has taken it over, and captures the cursor for as long as he is the one who turns it.
#pragma once

#include <functional>

#include "game/player/LookBase.h"

namespace Quorvale {

class TouchpadFPSLook : public LookBase {
 public:
  static void Describe(Description<TouchpadFPSLook>& type);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  // Turns to a point and then tracks it for `lookTime`, in real time. The player gets his look back
  // after tracking; with no time to track, the caller gives it back.
  void CameraLookAt(Ref<SceneObject> lookPoint, float duration, float lookTime,
                    std::function<void()> onComplete = {});
  void ResetCameraLook() { isStickRotation = true; }

  static inline Ref<TouchpadFPSLook> Instance;

  // While this is clear the camera stays wherever it is put. Play goes on facing the way it was
  // left.
  bool isStickToController = false;
  bool isStickPosition = true;
  bool isStickRotation = true;
  bool isBodyCamMode = true;  // Sways as if held in the hand.

 private:
  Routine ScriptedLook(Ref<SceneObject> lookPoint, float duration, float lookTime,
                       std::function<void()> onComplete);
  void Follow();
  void Face(const Quat& rotation);
  Quat NextSway();

  float noiseTime_ = 0;
  bool wasFollowing_ = false;
  bool wasTurning_ = false;
  bool lookToGiveBack_ = false;  // A scripted look is tracking, and will hand the look back.
};

}  // namespace Quorvale
