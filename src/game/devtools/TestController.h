// Bare keyboard-and-mouse controls for trying out models and levels without the game's player.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CharacterController;

// Turns its object with the mouse, and pitches a camera.
class DoctorTest : public Component {
 public:
  static void Describe(Description<DoctorTest>& type);

  void Update() override;

  float mouseSensitivity = 100;
  Ref<SceneObject> playerCamera;

 private:
  float xRotation_ = 0;
};

// The same look, on a body that walks and jumps.
class TestController : public DoctorTest {
 public:
  static void Describe(Description<TestController>& type);

  void Start() override;
  void Update() override;

  float moveSpeed = 5;
  float gravity = -9.81F;
  float jumpHeight = 1.5F;
  Ref<SceneObject> groundCheck;
  float groundDistance = 0.4F;
  LayerMask groundMask;

 private:
  Ref<CharacterController> controller_;
  float verticalSpeed_ = 0;
};

// Tab captures the mouse for looking, and frees it again for pointing.
class CursorSwitch : public Component {
 public:
  void Update() override;
};

}  // namespace Quorvale
