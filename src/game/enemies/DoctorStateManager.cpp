/*
 * Each frame it looks for the player, brings the animator and the nav agent into step, and then
 * updates the current state; half-second ticks go to that state as well. Sightings and noises can
 * change the state from outside, while the states change it through SwitchState, which sets
 * currentState and enters the new one. Detection leaves its findings in currentDistance,
 * isPlayerInSight and playerLastPostion. A hit marks the player dead, which blinds the Doctor
 * until the respawn timer clears it.
 */
#include "game/enemies/DoctorStateManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/TimedGameEvents.h"
#include "game/enemies/DoctorAudioClipManager.h"
#include "game/enemies/SoundGenrater.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr Vec3 kPlayerChest{0, 1.25F, 0};
constexpr float kSenseRange = 4;  // Nearer than this he needs no eyes in the back of his head.
constexpr float kWalkingVelocity = 0.5F;
constexpr float kCatchUpTurnRate = 5;
constexpr float kStareSeconds = 3;
constexpr float kRespawnSeconds = 4;
constexpr Vec3 kRespawnLift{0, 0.3F, 0};

}  // namespace

QUORVALE_COMPONENT(DoctorStateManager);

void DoctorStateManager::Describe(Description<DoctorStateManager>& type) {
  using Self = DoctorStateManager;
  type.Field("icuRoomWayPoint", &Self::icuRoomWayPoint).Required();
  type.Field("roomsWayPoints", &Self::roomsWayPoints).AtLeast(1);
  type.Field("searchPoints", &Self::searchPoints).AtLeast(2);
  type.Field("patrolPoints", &Self::patrolPoints).AtLeast(1);
  type.Field("docterFov", &Self::docterFov).Required();
  type.Field("docterSightRange", &Self::docterSightRange).Required();
  type.Field("attackDistance", &Self::attackDistance);
  type.Field("doctorWeapon", &Self::doctorWeapon).Required();
  type.Field("handHolder", &Self::handHolder).Required();
  type.Field("backHolder", &Self::backHolder).Required();
  type.Field("losMask", &Self::losMask).Required();
  type.Field("enbaleDoctor", &Self::enbaleDoctor);
  type.Operation("SetDoctorState", &Self::SetDoctorState);
  type.Operation("beforeDoctorHitPlayer", &Self::beforeDoctorHitPlayer);
  type.Operation("OnDoctorHitPlayer", &Self::OnDoctorHitPlayer);
}

void DoctorStateManager::Awake() {
  instance = this;
  agent = Object().Get<NavAgent>();
  animator = Object().Get<Animator>();
  headBone = Object().FindChild("Head");
  player = FindWithTag("Player");
  docterAudioClipManager = Object().Get<DoctorAudioClipManager>();
}

void DoctorStateManager::OnEnable() {
  QuorvaleGameEvents::onDoctorTrigger.Add(this, &DoctorStateManager::Objective6_onDoctorTrigger);
  TimedGameEvents::OnHalfSecondTimedEvent.Add(this, &DoctorStateManager::HalfSecTimedUpdate);
  SoundGenrater::onSenceNoise.Add(this, &DoctorStateManager::SoundGenrater_onSenceNoise);
}

void DoctorStateManager::OnDisable() {
  TimedGameEvents::OnHalfSecondTimedEvent.RemoveAll(this);
  SoundGenrater::onSenceNoise.RemoveAll(this);
  QuorvaleGameEvents::onDoctorTrigger.RemoveAll(this);
}

void DoctorStateManager::Start() {
  steering.Couple(*animator, *agent);
  // Kept before the first update, since SynchronizeAnimatorAndAgent overwrites agent->speed with 0
  // or this value.
  agentOrignalSpeed_ = agent->speed;
  SwitchState(operationIdleState);
  UIManager::Instance->OnRespawnEvent.Add(this, &DoctorStateManager::OnPlayerRespawn);
  PlaySceneManager::Instance->OnPlayerHide.Add(this, &DoctorStateManager::OnPlayerHide);
  PlaySceneManager::Instance->OnPlayerUnHide.Add(this, &DoctorStateManager::OnPlayerUnHide);
}

void DoctorStateManager::Update() {
  if (!enbaleDoctor) return;
  currentStateName = currentState->Name();
  // Runs before the state's update, so a player sighted in this frame is chased in this frame: the
  // call below then goes to chaseState.
  PlayerDetection();
  SynchronizeAnimatorAndAgent();
  currentState->UpdateState(*this);
}

void DoctorStateManager::HalfSecTimedUpdate() {
  if (enbaleDoctor) currentState->HalfSecUpdate(*this);
}

void DoctorStateManager::SwitchState(DoctorBaseState& state) {
  const bool chasing = &state == &chaseState;
  // The exchange stores the new flag and gives back the old, so the heart effects change just on
  // the way into or out of a chase. Going from chase to attack counts as leaving, and the pressure
  // returns to normal.
  if (std::exchange(isItsAlreadyChase_, chasing) != chasing) {
    HeartBeatsMan& heart = *HeartBeatsMan::Instance;
    heart.SetBloodPressureState(chasing ? BloodPressure::kHigh : BloodPressure::kNormal);
    if (chasing) heart.PlayBreathingVoiceFor(0, true);
  }
  // Set before EnterState, so that a state which switches again as it enters leaves the later
  // state in place.
  currentState = &state;
  state.EnterState(*this);
}

bool DoctorStateManager::HasPrey() const {
  return currentState == &chaseState || currentState == &attackState ||
         currentState == &cinematicIdleState;
}

void DoctorStateManager::PlayerDetection() {
  if (!player) return;
  currentDistance = Distance(Object().Position(), player->Position());
  const Vec3 eye = headBone->Position();
  const Vec3 direction = Normalized(player->Position() + kPlayerChest - eye);
  // docterFov is the whole cone, so 90 allows 45 to either side of the head's forward.
  const bool inView = currentDistance <= docterSightRange &&
                      AngleBetween(direction, headBone->Forward()) <= docterFov / 2;
  // Closer than kSenseRange the cone is ignored and the ray decides: at 3 a player behind him is
  // still tested, at 6 he is not, and isPlayerInSight keeps its last value.
  if (!inView && currentDistance >= kSenseRange) return;

  isPlayerInSight = IsPlayerVisiable(eye, direction);
  if (!isPlayerInSight) return;
  playerLastPostion = player->Position();
  if (!HasPrey()) SwitchState(chaseState);
}

bool DoctorStateManager::IsPlayerVisiable(const Vec3& eye, const Vec3& direction) const {
  if (isPlayerDead || isPlayerHidden) return false;
  // The first thing hit on losMask must carry the Player tag, so a wall on those layers hides him.
  // The ray stops at docterSightRange, and a miss counts as unseen.
  const auto hit =
      Service<Physics>().Raycast(eye, direction, docterSightRange, {.layers = losMask});
  return hit && hit->collider->Object().tag == "Player";
}

void DoctorStateManager::SynchronizeAnimatorAndAgent() {
  animator->SetFloat("locomotion", 1);
  const bool driftedApart = steering.Synchronize();
  // Holds the agent at speed 0 while the two are apart, so the gap doesn't grow from its side; he
  // turns to its steering target meanwhile.
  agent->speed = driftedApart ? 0 : agentOrignalSpeed_;
  if (driftedApart && agent->HasPath()) TurnTowards(agent->SteeringTarget(), kCatchUpTurnRate);
}

void DoctorStateManager::AnimateWalk() {
  animator->SetBool("move", glm::length(steering.Velocity) > kWalkingVelocity && !agent->Arrived());
}

void DoctorStateManager::StandStill() { agent->ResetPath(); }

void DoctorStateManager::StepTo(const Vec3& point) {
  agent->SetNextPosition(point);
  Object().SetPosition(agent->NextPosition());
}

void DoctorStateManager::KeepToPatrolArea() { agent->KeepToArea("Patrol"); }

void DoctorStateManager::TurnTowards(const Vec3& point, float rate) {
  // Height is dropped so he stays upright. A point straight above, below or at his own position
  // leaves no heading to turn to.
  const Vec3 heading = Normalized(Flattened(point - Object().Position()));
  if (heading == Vec3()) return;
  // Turns by a share of the remaining angle: a frame of 0.02 seconds at rate 5 covers a tenth. The
  // clamp stops a long frame from overshooting.
  Object().SetRotation(
      glm::slerp(Object().Rotation(), LookRotation(heading), Clamp01(Time::Delta() * rate)));
}

void DoctorStateManager::ResumeRoutine() {
  Random::Value() > 0.5F ? SwitchState(pickupToIcuState) : SwitchState(icuToPickupState);
}

void DoctorStateManager::SetWeaponBehind(bool state) {
  doctorWeapon->SetParent(&*(state ? backHolder : handHolder));
  // The old local offset belonged to the other holder; zeroing it seats the weapon on the new one.
  doctorWeapon->SetLocalPosition({});
  doctorWeapon->SetLocalRotation({});
}

void DoctorStateManager::SoundGenrater_onSenceNoise(Vec3 soundPos) {
  if (HasPrey()) return;
  noisePostion = soundPos;
  SwitchState(noiseDetectionState);
}

void DoctorStateManager::OnPlayerHide() {
  Log::Info("Player is hidden");
  isPlayerHidden = true;
}

void DoctorStateManager::OnPlayerUnHide() {
  Log::Info("Player is Unhidden");
  isPlayerHidden = false;
}

void DoctorStateManager::beforeDoctorHitPlayer() {
  TouchpadFPSLook::Instance->CameraLookAt(headBone, 0, kStareSeconds);
}

void DoctorStateManager::OnDoctorHitPlayer() {
  OnWeaponHit.Raise();
  PlaySceneManager::Instance->CatchByDoctor();
  docterAudioClipManager->PlayFootStepSource(docterAudioClipManager->GetOnHitClip());
  docterAudioClipManager->StopBgmSource();
  // From here IsPlayerVisiable answers false until RespawnTimer clears the flag, so he can't sight
  // the player he has caught.
  isPlayerDead = true;
}

void DoctorStateManager::OnPlayerRespawn() { StartRoutine(RespawnTimer()); }

Routine DoctorStateManager::RespawnTimer() {
  // Waits in game time without holding up the frame; the rest runs four seconds after the respawn
  // event.
  co_await GameSeconds(kRespawnSeconds);
  isPlayerDead = false;
  // Or a sighting from before the catch would lead him straight to where the player wakes.
  isPlayerInSight = false;
  agent->Warp(icuRoomWayPoint->Position() + kRespawnLift);
}

}  // namespace Quorvale
