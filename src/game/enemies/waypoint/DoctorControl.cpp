/*
 * Drives the Doctor from two callbacks: FixedUpdate decides by sight and hiding whether chase is
 * set, and Update acts on it by chasing or patrolling, then animates him and checks for an attack.
 * Distance ends a chase in Chase, and an attack clears the flag too. Nothing here advances
 * pointNumber; Patrol just heads for the point it names.
 */
#include "game/enemies/waypoint/DoctorControl.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "game/enemies/waypoint/DocVoiceManager.h"
#include "game/enemies/waypoint/IKControl.h"

namespace Quorvale {
namespace {

constexpr float kPatrolSpeed = 1;
constexpr float kChaseSpeed = 2;
constexpr float kStandingSpeed = 0.1F;
constexpr float kPatrolMovement = 0.5F;
constexpr float kChaseMovement = 2;
constexpr float kAttackDistance = 1.5F;

}  // namespace

QUORVALE_COMPONENT(DoctorControl);

void DoctorControl::Describe(Description<DoctorControl>& type) {
  type.Field("points", &DoctorControl::points).Required();
  type.Field("positionTolerance", &DoctorControl::positionTolerance);
  type.Field("headBone", &DoctorControl::headBone).Required();
  type.Field("wait", &DoctorControl::wait);
  type.Field("pointNumber", &DoctorControl::pointNumber);
  type.Field("chaseDistance", &DoctorControl::chaseDistance);
  type.Field("fovAngle", &DoctorControl::fovAngle);
  type.Field("stopChaseDistance", &DoctorControl::stopChaseDistance);
  type.Field("IKControl", &DoctorControl::IKControl).Required();
  type.Operation("playerHide", &DoctorControl::playerHide);
  type.Operation("playerNotHide", &DoctorControl::playerNotHide);
}

void DoctorControl::Validate() {
  // An empty route fails as well, since 0 is not below a size of 0. Patrol relies on this when it
  // indexes points.
  if (pointNumber < 0 || pointNumber >= std::ssize(points))
    throw ContentError("pointNumber names none of the points");
}

void DoctorControl::Start() {
  agent = Object().Get<NavAgent>();
  anim = Object().GetInChildren<Animator>();
  voiceManager = Object().GetInChildren<DocVoiceManager>();
}

// Once set, chase holds without further sight, so he follows round corners. Hiding clears it at
// the next fixed step.
void DoctorControl::FixedUpdate() { chase = !playerHiden && (chase || SeesPlayer()); }

void DoctorControl::Update() {
  if (!Player) Player = FindObject("Character");
  // Runs down during a chase too, so he may take up his route at once afterwards.
  if (wait > 0) wait -= Time::Delta();
  if (agent->Enabled()) chase ? Chase() : Patrol();
  Animate();
  // Comes last: whether it leaves the agent on decides if he chases or patrols in the next frame.
  SetAttacking(!playerHiden && DistanceToPlayer() < kAttackDistance);
}

void DoctorControl::OnDrawGizmos() {
  const Vec3 eye = headBone->Position();
  for (const float side : {-0.5F, 0.5F}) {
    const Vec3 edge = Euler(0, side * fovAngle, 0) * headBone->Forward();
    Gizmos::Line(eye, eye + edge * chaseDistance, {1, 1, 0, 1});
  }
  Gizmos::Sphere(eye, chaseDistance, {1, 0, 0, 1});
  Gizmos::Sphere(eye, stopChaseDistance, {0, 0, 1, 1});
}

bool DoctorControl::SeesPlayer() const {
  if (!Player || !headBone) return false;
  const Vec3 toPlayer = Player->Position() - headBone->Position();
  // The angle spans the whole field of view, so 120 allows 60 degrees to either side of the head.
  if (glm::length(toPlayer) > chaseDistance ||
      AngleBetween(toPlayer, headBone->Forward()) > fovAngle / 2) {
    return false;
  }
  const auto hit =
      Service<Physics>().Raycast(headBone->Position(), Normalized(toPlayer), chaseDistance);
  // The first thing hit must be the player; anything in between hides him.
  return hit && hit->collider->Object().tag == "Player";
}

float DoctorControl::DistanceToPlayer() const {
  // Without a player, infinity fails both the chase and the attack test, so callers need no check
  // of their own.
  return Player ? Distance(Object().Position(), Player->Position()) : kInfinity;
}

void DoctorControl::Chase() {
  // By default 12 against the 10 at which he notices, so that a player near the edge does not
  // switch the chase on and off.
  chase = DistanceToPlayer() <= stopChaseDistance;
  if (!chase) return;
  GoTo(Player->Position());
  anim->SetBool("chase", true);
  agent->speed = kChaseSpeed;
  if (const Camera* eyes = Camera::Main()) IKControl->lookObj = &eyes->Object();
  chaseTime += Time::Delta();
}

void DoctorControl::Patrol() {
  chaseTime = 0;
  anim->SetBool("chase", false);
  agent->speed = kPatrolSpeed;
  // However the chase ended: he would give a hiding player away by staring at the locker.
  IKControl->lookObj = nullptr;
  if (wait <= 0) GoTo(points.at(pointNumber)->Position());
}

void DoctorControl::GoTo(const Vec3& target) {
  // Spares the agent a new path for each small step of a moving player.
  if (Distance(agent->Destination(), target) > positionTolerance) agent->SetDestination(target);
}

void DoctorControl::Animate() {
  const bool moving = glm::length(agent->Velocity()) > kStandingSpeed;
  const float pace = chase ? kChaseMovement : kPatrolMovement;
  // Eases over a second or so, so the animation does not jump between standing, 0.5 and 2.
  movement = Lerp(movement, moving ? pace : 0, Time::Delta());
  anim->SetFloat("move", movement);
}

void DoctorControl::SetAttacking(bool attacking) {
  anim->SetBool("Attack", attacking);
  agent->SetEnabled(!attacking);
  voiceManager->SetEnabled(!attacking);
  // After a swing he must see the player again before he chases.
  if (attacking) chase = false;
}

}  // namespace Quorvale
