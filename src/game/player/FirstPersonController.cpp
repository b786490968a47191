/*
 * Drives a character controller from the keyboard or the joystick. Update takes the jump key,
 * applies gravity, feels for the ground and, if movement is allowed, calls Move. There TargetSpeed
 * settles stamina and speed, EaseSpeed approaches that speed, and a single controller move carries
 * both the walk and the vertical velocity. LateUpdate then turns the body to the camera.
 */
#include "game/player/FirstPersonController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/NamedInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Description.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/TimedGameEvents.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/GameCanvas.h"
#include "game/player/SimpleJoystick.h"

namespace Quorvale {
namespace {

constexpr float kJumpCoolDown = 1;
constexpr float kTerminalVelocity = 53;
// Keeps a body that stands on the ground pressed to it.
constexpr float kStandingVelocity = -2;
constexpr float kStaminaSpentPerSecond = 15;
constexpr float kStaminaRegainedPerSecond = 20;
constexpr float kCrouchSlowdown = 1.5F;
constexpr float kSpeedTolerance = 0.1F;
constexpr float kSpeedSteps = 1000;

}  // namespace

QUORVALE_COMPONENT(FirstPersonController);

void FirstPersonController::Describe(Description<FirstPersonController>& type) {
  using Self = FirstPersonController;
  type.Field("MoveSpeed", &Self::MoveSpeed);
  type.Field("SprintSpeed", &Self::SprintSpeed);
  type.Field("SpeedChangeRate", &Self::SpeedChangeRate);
  type.Field("JumpHeight", &Self::JumpHeight);
  type.Field("Gravity", &Self::Gravity);
  type.Field("GroundedOffset", &Self::GroundedOffset);
  type.Field("GroundedRadius", &Self::GroundedRadius);
  type.Field("GroundLayers", &Self::GroundLayers).Required();
  type.Field("Camera", &Self::Camera).Required();
  type.Field("FPSHandParent", &Self::FPSHandParent).Required();
  type.Field("heightChangeSpeed", &Self::heightChangeSpeed);
  type.Field("heightDelta", &Self::heightDelta);
  type.Field("canMove", &Self::canMove);
  type.Field("MaxStamina", &Self::MaxStamina);
  type.Operation("Jump", &Self::Jump);
  type.Operation("Sprint", &Self::Sprint);
  type.Operation("SprintDownEvent", &Self::SprintDownEvent);
  type.Operation("SprintUpEvent", &Self::SprintUpEvent);
  type.Operation("Crouch", &Self::Crouch);
}

void FirstPersonController::OnEnable() {
  using Self = FirstPersonController;
  TimedGameEvents::OnTwoSecondTimedEvent.Add(this, &Self::BroadcastPlayerPosition2Secs);
  TimedGameEvents::OnFiveSecondTimedEvent.Add(this, &Self::BroadcastPlayerPosition5Secs);
}

void FirstPersonController::OnDisable() {
  // Undoes OnEnable, so a disabled player gets no timed calls and one enabled again is not
  // subscribed twice.
  TimedGameEvents::OnTwoSecondTimedEvent.RemoveAll(this);
  TimedGameEvents::OnFiveSecondTimedEvent.RemoveAll(this);
}

void FirstPersonController::Start() {
  controller_ = Object().Get<CharacterController>();
  // The head bob swings about this height, so it is read before a stride can change it.
  originalHeight_ = controller_->Height();
  QuorvaleGameEvents::OnPlayerInitialized.Raise(this);
}

void FirstPersonController::Update() {
  if (AdvancedGameManager::isPcControls && Service<Input>().Released(Key::Space)) Jump();
  // Works with the ground flag of the frame before, since the probe comes after it.
  ApplyGravity();
  Grounded = Service<Physics>().CheckSphere(GroundProbe(), GroundedRadius, {GroundLayers});
  // Move also carries the vertical velocity, so while canMove is false the body does not fall
  // either, and stamina stands still.
  if (canMove) Move();
}

void FirstPersonController::LateUpdate() {
  Vec3 angles = EulerAngles(Object().Rotation());
  // Only the yaw is copied; the camera's pitch would tip the whole body over.
  angles.y = EulerAngles(Camera->Rotation()).y;
  Object().SetRotation(Euler(angles));
}

void FirstPersonController::OnDrawGizmos() {
  Gizmos::Sphere(GroundProbe(), GroundedRadius,
                 Grounded ? Color(0, 1, 0, 0.35F) : Color(1, 0, 0, 0.35F));
}

void FirstPersonController::Jump() {
  if (!canJump()) return;
  Grounded = false;
  // The launch speed that just reaches JumpHeight: a height of 1.2 and a gravity of -15 give the
  // root of 36, which is 6. Gravity must be negative, or the number under the root would be too.
  verticalVelocity_ = std::sqrt(JumpHeight * -2 * Gravity);
  AudioManager::Instance->Play_Jump();
  nextJumpTime_ = Time::Now() + kJumpCoolDown;
}

bool FirstPersonController::canJump() const { return Time::Now() >= nextJumpTime_; }

void FirstPersonController::BroadcastPlayerPosition2Secs() {
  QuorvaleGameEvents::OnPlayerPositionChangedIn_2_Seconds.Raise(Object().Position());
}

void FirstPersonController::BroadcastPlayerPosition5Secs() {
  QuorvaleGameEvents::OnPlayerPositionChangedIn_5_Seconds.Raise(Object().Position());
}

void FirstPersonController::ApplyGravity() {
  if (Grounded && verticalVelocity_ < 0) verticalVelocity_ = kStandingVelocity;
  if (verticalVelocity_ < kTerminalVelocity) verticalVelocity_ += Gravity * Time::Delta();
}

Vec3 FirstPersonController::GroundProbe() const {
  // With the default offset of -0.14 the sphere's centre lies 0.14 above the origin, and its
  // radius of 0.5 reaches 0.36 below it.
  return Object().Position() - kUp * GroundedOffset;
}

void FirstPersonController::Move() {
  const float speed = EaseSpeed(TargetSpeed());
  const Vec2 input = ReadInput();
  // Normalising keeps a diagonal from being faster than a straight walk. It also makes a slight
  // push of the joystick count as a full one.
  const Vec3 direction = Normalized(Object().Right() * input.x + Object().Forward() * input.y);
  if (direction != Vec3()) Stride();
  controller_->Move((direction * speed + kUp * verticalVelocity_) * Time::Delta());
}

float FirstPersonController::TargetSpeed() {
  // The key overwrites the flag each frame, so what the sprint operations set lasts only under
  // touch controls.
  if (AdvancedGameManager::isPcControls) isSprinting = Service<Input>().Held(Key::LeftShift);
  Image& bar = *GameCanvas::Instance->Slider_Stamina;
  const bool sprints = isSprinting && Stamina > 0;
  if (sprints) {
    Stamina -= kStaminaSpentPerSecond * Time::Delta();
    bar.Object().SetActive(true);
  } else if (!isSprinting && Stamina < MaxStamina) {
    Stamina = std::min(Stamina + kStaminaRegainedPerSecond * Time::Delta(), MaxStamina);
    bar.Object().SetActive(Stamina < MaxStamina);
  }
  // Spending can overshoot zero, and that is when he gasps. While sprint stays held stamina then
  // rests at 0, because regaining needs isSprinting to be false. A full 100 lasts about 6.7
  // seconds and takes 5 to come back.
  if (Stamina < 0) {
    AudioManager::Instance->Play_Audio_StaminaBreathing();
    Stamina = 0;
  }
  bar.fillAmount = Stamina / MaxStamina;

  // Crouching overrides a sprint; a MoveSpeed of 4 becomes about 2.67.
  if (isCrouching) return MoveSpeed / kCrouchSlowdown;
  return sprints ? SprintSpeed : MoveSpeed;
}

Vec2 FirstPersonController::ReadInput() const {
  const Vec2 input = AdvancedGameManager::isPcControls
                         ? Vec2(NamedAxis("Horizontal"), NamedAxis("Vertical"))
                         : Vec2(SimpleJoystick::Instance->HorizontalValue,
                                SimpleJoystick::Instance->VerticalValue);
  // A sprint with no direction goes straight ahead.
  return input == Vec2() && isSprinting ? Vec2(0, 1) : input;
}

float FirstPersonController::EaseSpeed(float target) const {
  // Starts from the controller's own velocity without its vertical part, so a fall does not count
  // as walking speed.
  const float current = glm::length(Flattened(controller_->Velocity()));
  if (std::abs(current - target) <= kSpeedTolerance) return target;
  // From 0 towards 4 at a rate of 10, a frame of 0.02 seconds blends by 0.2 and gives 0.8. The
  // tolerance above ends the approach, which would otherwise only creep closer.
  const float eased = Lerp(current, target, Time::Delta() * SpeedChangeRate);
  return std::nearbyint(eased * kSpeedSteps) / kSpeedSteps;
}

void FirstPersonController::Stride() {
  AudioManager::Instance->Play_Player_Walk();
  // Started only when idle, since this runs on every frame of walking and would keep restarting
  // the clip.
  if (!FPSHandParent->IsPlaying()) FPSHandParent->Play("WalkingHandAnimation");

  // The head bobs because the capsule under it grows and shrinks.
  const float direction = increasingHeight_ ? 1 : -1;
  const float height =
      controller_->Height() + direction * heightDelta * heightChangeSpeed * Time::Delta();
  controller_->SetHeight(height);
  // Multiplying by the direction lets one test serve both ends. With an original height of 2 and a
  // delta of 0.05, growth turns round at 2.05 and shrinking at 1.95.
  if ((height - originalHeight_) * direction >= heightDelta) increasingHeight_ = !increasingHeight_;
}

}  // namespace Quorvale
