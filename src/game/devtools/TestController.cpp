/*
 * Gives an object mouse look, and a body that also walks, jumps and falls. TestController moves
 * first, along the facing left by the previous frame, and then calls DoctorTest::Update for the
 * look, so both classes share one way of turning. Its vertical speed carries over between frames,
 * while walking is worked out afresh from the axes. CursorSwitch stands apart and only toggles the
 * cursor lock.
 */
#include "game/devtools/TestController.h"

#include "engine/input/Input.h"
#include "engine/input/NamedInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

constexpr float kSteepestPitch = 90;
constexpr float kGroundedSpeed = -2;  // Keeps the body pressed to the floor.

}  // namespace

QUORVALE_COMPONENT(DoctorTest);
QUORVALE_COMPONENT(TestController);
QUORVALE_COMPONENT(CursorSwitch);

void DoctorTest::Describe(Description<DoctorTest>& type) {
  type.Field("mouseSensitivity", &DoctorTest::mouseSensitivity);
  type.Field("playerCamera", &DoctorTest::playerCamera).Required();
}

void DoctorTest::Update() {
  const Vec2 turn =
      Vec2(NamedAxis("Mouse X"), NamedAxis("Mouse Y")) * mouseSensitivity * Time::Delta();
  // The pitch is kept as a number so that it can be clamped: at 80 degrees, a further 15 upwards
  // or downwards stops at the limit of 90 instead of tipping the camera over.
  xRotation_ = std::clamp(xRotation_ - turn.y, -kSteepestPitch, kSteepestPitch);
  playerCamera->SetLocalRotation(Euler(xRotation_, 0, 0));
  // The yaw is multiplied onto the old rotation every frame, so normalizing keeps rounding errors
  // from building up.
  Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Euler(0, turn.x, 0)));
}

void TestController::Describe(Description<TestController>& type) {
  // The base class's fields are described through the same object, so this component has them too.
  DoctorTest::Describe(type);
  type.Field("moveSpeed", &TestController::moveSpeed);
  type.Field("gravity", &TestController::gravity);
  type.Field("jumpHeight", &TestController::jumpHeight);
  type.Field("groundCheck", &TestController::groundCheck).Required();
  type.Field("groundDistance", &TestController::groundDistance);
  type.Field("groundMask", &TestController::groundMask).Required();
}

void TestController::Start() { controller_ = Object().Get<CharacterController>(); }

void TestController::Update() {
  const bool isGrounded = Service<Physics>().CheckSphere(groundCheck->Position(), groundDistance,
                                                         {.layers = groundMask});
  // Only a falling body is reset. Just after a jump the sphere may still touch the floor, and
  // without the test for a negative speed the jump would be cancelled there.
  if (isGrounded && verticalSpeed_ < 0) verticalSpeed_ = kGroundedSpeed;

  const Vec3 stride =
      Object().Right() * NamedAxis("Horizontal") + Object().Forward() * NamedAxis("Vertical");
  controller_->Move(stride * moveSpeed * Time::Delta());

  if (isGrounded && Service<Input>().Pressed(NamedButton("Jump"))) {
    // The take-off speed that gravity uses up at jumpHeight: 1.5 * -2 * -9.81 is 29.43, whose root
    // is about 5.42. Gravity must not be positive, or the root has no real value.
    verticalSpeed_ = std::sqrt(jumpHeight * -2 * gravity);
  }
  verticalSpeed_ += gravity * Time::Delta();
  controller_->Move(kUp * verticalSpeed_ * Time::Delta());

  DoctorTest::Update();
}

void CursorSwitch::Update() {
  Input& input = Service<Input>();
  if (input.Pressed(Key::Tab)) input.SetCursorLocked(!input.CursorLocked());
}

}  // namespace Quorvale
