// Tells scripted content that the player has entered a region: by testing the camera against its
// box once a second, and through a trigger collider if the object has one.
#pragma once

#include "game/scares/CustomBoxCollider.h"

namespace Quorvale {

class TouchpadFPSLook;

class PlayerTriggerCallBack : public CustomBoxCollider {
 public:
  static void Describe(Description<PlayerTriggerCallBack>& type);

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Each start adds one check a second, and each stop takes one away.
  void StartCheckRoutine();
  void StopCheckRoutine();
  void Routine();
  void OnCameraInitialized(Ref<TouchpadFPSLook> camera);

  // A volume that wakes after the camera has started must be given this by its scene.
  Ref<SceneObject> PlayerPOS;
  bool StartRoutineOnInitilize = false;
  bool StopWhenTriggered = false;
  bool IsTriggered = false;
  bool IsRunning = false;

  // The check raises the two enter events only, with no collider.
  Event<Collider*> OnTriggerEnterEvent;
  Event<Collider*> OnTriggerExitEvent;
  Event<Collider*> OnPlayerEnterEvent;
  Event<Collider*> OnPlayerExitEvent;
};

}  // namespace Quorvale
