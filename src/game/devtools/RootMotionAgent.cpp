/*
 * Walks a figure to the point that is clicked. Awake finds the agent and the animator and couples
 * them through steering_; Update then synchronizes the steering each frame, feeds its speed to the
 * animator and passes a left click to FollowClick, which sets the agent's destination.
 */
#include "game/devtools/RootMotionAgent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

constexpr float kSlowestWalk = 0.5F;
constexpr float kClickRange = 20;

}  // namespace

QUORVALE_COMPONENT(RootMotionAgent);

void RootMotionAgent::Describe(Description<RootMotionAgent>& type) {
  type.Field("debugSphere", &RootMotionAgent::debugSphere).Required();
}

void RootMotionAgent::Awake() {
  agent_ = Object().Get<NavAgent>();
  animator_ = Object().Get<Animator>();
  // Both references are followed here, so they must be fetched first.
  steering_.Couple(*animator_, *agent_);
}

void RootMotionAgent::Update() {
  steering_.Synchronize();
  const float speed = glm::length(steering_.Velocity);
  // Both tests must hold: a crawl of 0.5 or less does not count as walking, nor does leftover
  // speed after arrival.
  animator_->SetBool("move", speed > kSlowestWalk && !agent_->Arrived());
  animator_->SetFloat("locomotion", speed);
  if (Service<Input>().Pressed(Key::MouseLeft)) FollowClick();
}

void RootMotionAgent::FollowClick() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const Ray ray = camera->ScreenRay(Service<Input>().MousePosition());
  const auto hit = Service<Physics>().Raycast(ray.origin, ray.direction, kClickRange);
  // A click on nothing within 20 units keeps the old destination and marker.
  if (!hit) return;
  Log::Info("Location Found({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z);
  agent_->SetDestination(hit->point);
  debugSphere->SetPosition(hit->point);
}

}  // namespace Quorvale
