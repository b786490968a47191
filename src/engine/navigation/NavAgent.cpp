/*
 * Walks an object along a NavCorridor. SetDestination, SetNextPosition, Warp and Advance rely on
 * Settle, which makes sure that there is a corridor and that the object is still near it.
 * Navigation calls Advance, which steers, walks the corridor and then copies the result to the
 * object. The destination is kept apart from the corridor, so a lost place can be found again and
 * the route planned anew.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

// An object found this far from its agent has been put there by someone else.
constexpr float kTeleportDistance = 1.5F;

}  // namespace

QUORVALE_COMPONENT(NavAgent);

void NavAgent::Describe(Description<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed);
  type.Field("acceleration", &NavAgent::acceleration);
  type.Field("angularSpeed", &NavAgent::angularSpeed);
  type.Field("stoppingDistance", &NavAgent::stoppingDistance);
  type.Field("radius", &NavAgent::radius);
  type.Field("isStopped", &NavAgent::isStopped);
  type.Field("updatePosition", &NavAgent::updatePosition);
  type.Field("updateRotation", &NavAgent::updateRotation);
}

// Disabling does not take the agent off this list; its Advance then ends at Settle.
void NavAgent::Awake() { Service<Navigation>().agents_.emplace_back(this); }

void NavAgent::OnDisable() {
  corridor_.reset();
  destination_.reset();
  velocity_ = {};
  pace_ = 0;
}

bool NavAgent::SetDestination(const Vec3& point) {
  // If planning fails, the earlier destination and route both stay.
  if (!Settle() || !corridor_->Plan(point, areaMask)) return false;
  destination_ = point;
  return true;
}

void NavAgent::ResetPath() {
  destination_.reset();
  // Placing the corridor where it already is cuts it down to a single polygon with no goal.
  if (corridor_) corridor_->Place(corridor_->Position());
}

void NavAgent::SetNextPosition(const Vec3& point) {
  if (Settle()) corridor_->Slide(point);
}

bool NavAgent::Warp(const Vec3& point) {
  // Without this, Settle could keep the old corridor, as after a warp of only 1 unit, and put
  // nothing on the mesh.
  OnDisable();
  Object().SetPosition(point);
  return Settle();
}

void NavAgent::KeepToArea(std::string_view name) {
  if (const Asset<NavMesh> mesh = Service<Navigation>().Mesh()) areaMask = mesh->Area(name);
}

// Finds the agent's place on the mesh, whenever it has none or has lost it.
bool NavAgent::Settle() {
  if (!Running()) return false;
  // An object 1 unit away from its place keeps its corridor, and one 2 units away is placed
  // afresh. Without updatePosition the two may drift apart freely.
  if (corridor_ &&
      (!updatePosition || Distance(Object().Position(), NextPosition()) < kTeleportDistance)) {
    return true;
  }
  const Asset<NavMesh> mesh = Service<Navigation>().Mesh();
  if (!mesh || !corridor_.emplace(mesh).Place(Object().Position())) {
    corridor_.reset();
    return false;
  }
  Object().SetPosition(NextPosition());
  if (destination_) corridor_->Plan(*destination_, areaMask);
  return true;
}

float NavAgent::WantedSpeed() const {
  if (isStopped || Arrived()) return 0;
  // The speed from which the agent can just stop in the distance left. With acceleration 8 and 1
  // unit to go it is 4, capped by a speed of 3.5; with 0.25 to go it is 2.
  const float brakingSpeed = std::sqrt(2 * acceleration * RemainingDistance());
  return std::min(speed, brakingSpeed);
}

void NavAgent::Advance(float seconds) {
  if (!Settle()) return;
  const Vec3 start = NextPosition();
  // Taken before the walk, which may move on to another corner.
  const Vec3 heading = Normalized(Flattened(SteeringTarget() - start));

  pace_ = MoveTowards(pace_, WantedSpeed(), acceleration * seconds);
  corridor_->Walk(pace_ * seconds);
  // Measured from the way really covered, so it drops when the mesh holds the agent back. The time
  // must be above zero, which Navigation::Run sees to.
  velocity_ = (NextPosition() - start) / seconds;

  if (updatePosition) Object().SetPosition(NextPosition());
  if (updateRotation && !isStopped && !Arrived() && heading != Vec3()) {
    Object().SetRotation(
        RotateTowards(Object().Rotation(), LookRotation(heading), angularSpeed * seconds));
  }
}

}  // namespace Quorvale
