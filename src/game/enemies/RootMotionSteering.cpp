/*
 * Splits movement between an agent that plans and an animation that moves the body. Synchronize
 * turns the gap between the two into a Velocity, and FollowRootMotion passes each stride back to
 * the agent, which both then share as their position.
 */
#include "game/enemies/RootMotionSteering.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Quorvale {
namespace {

constexpr float kSmoothingSeconds = 0.1F;

}  // namespace

void RootMotionSteering::Couple(Animator& animator, NavAgent& agent) {
  animator_ = &animator;
  agent_ = &agent;
  agent.updatePosition = false;
  agent.updateRotation = true;
  animator.applyRootMotion = true;
  animator.OnRootMotion.Add(this, &RootMotionSteering::FollowRootMotion);
}

bool RootMotionSteering::Synchronize() {
  const float seconds = Time::Delta();
  // With no time passed, the division by seconds below would have no meaning.
  if (seconds <= 0) return false;

  SceneObject& body = agent_->Object();
  const Vec3 drift = Flattened(agent_->NextPosition() - body.Position());
  const Vec2 localDrift(glm::dot(drift, body.Right()), glm::dot(drift, body.Forward()));
  // A frame of 0.02 seconds closes a fifth of the gap, one of 0.1 or more all of it.
  const float smoothing = Clamp01(seconds / kSmoothingSeconds);
  SmoothDeltaPosition = Lerp(SmoothDeltaPosition, localDrift, smoothing);
  Velocity = SmoothDeltaPosition / seconds;
  if (agent_->Arrived()) {
    // Fades the velocity to zero over the stopping distance.
    Velocity *= InverseLerp(0, agent_->stoppingDistance, agent_->RemainingDistance());
  }

  // Small gaps are left to the animation; only more than half the agent's radius moves the body.
  if (glm::length(drift) <= agent_->radius / 2) return false;
  body.SetPosition(Lerp(body.Position(), agent_->NextPosition(), smoothing));
  return true;
}

// The agent goes first, so that a stride towards a wall slides along it.
void RootMotionSteering::FollowRootMotion() {
  const Vec3 root = animator_->RootPosition();
  agent_->SetNextPosition({root.x, agent_->NextPosition().y, root.z});
  agent_->Object().SetPosition(agent_->NextPosition());
}

}  // namespace Quorvale
