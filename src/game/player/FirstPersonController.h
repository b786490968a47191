// Moves the player's body: walking, sprinting on a reserve of stamina, jumping, and the bob,
// footsteps and swinging hands that go with them. The body turns with the camera.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CharacterController;
class ClipPlayer;

class FirstPersonController : public Component {
 public:
  static void Describe(Description<FirstPersonController>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDrawGizmos() override;

  void Jump();
  bool canJump() const;
  void Sprint() { isSprinting = !isSprinting; }
  void SprintDownEvent() { isSprinting = true; }
  void SprintUpEvent() { isSprinting = false; }
  void Crouch() {}

  void BroadcastPlayerPosition2Secs();
  void BroadcastPlayerPosition5Secs();

  float MoveSpeed = 4;
  float SprintSpeed = 6;
  float SpeedChangeRate = 10;
  float JumpHeight = 1.2F;
  float Gravity = -15;

  bool Grounded = true;
  float GroundedOffset = -0.14F;  // How far below the body's origin the ground is felt for.
  float GroundedRadius = 0.5F;
  LayerMask GroundLayers;

  Ref<SceneObject> Camera;
  Ref<ClipPlayer> FPSHandParent;
  float heightChangeSpeed = 6;
  float heightDelta = 0.05F;

  bool canMove = true;
  bool isCrouching = false;
  bool isSprinting = false;
  float Stamina = 0;
  float MaxStamina = 100;

 private:
  void ApplyGravity();
  Vec3 GroundProbe() const;
  void Move();
  // Spends or regains stamina, and gives the speed that it allows.
  float TargetSpeed();
  Vec2 ReadInput() const;
  float EaseSpeed(float target) const;
  void Stride();

  Ref<CharacterController> controller_;
  float verticalVelocity_ = 0;
  float nextJumpTime_ = 0;
  float originalHeight_ = 0;
  bool increasingHeight_ = true;
};

}  // namespace Quorvale
