// The Doctor's brain. It runs his current state, watches for the player, and answers the story's
// events and those of his attack animation.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/enemies/DoctorHuntStates.h"
#include "game/enemies/DoctorRoutineStates.h"
#include "game/enemies/RootMotionSteering.h"

namespace Quorvale {

// Holds the data that the Doctor's states work on, together with the states themselves, since each
// state method gets the manager by reference and reads or changes it directly. Lifecycle methods
// gather components and subscribe to events; the handlers record facts such as isPlayerHidden, or
// switch the state, and the next Update works from the result. The public fields are thus shared
// between detection, the states and the event handlers.
class DoctorAudioClipManager;

class DoctorStateManager : public Component {
 public:
  static inline Ref<DoctorStateManager> instance;
  static inline Event<> OnWeaponHit;

  static void Describe(Description<DoctorStateManager>& type);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SwitchState(DoctorBaseState& state);
  void SetDoctorState(bool state) { enbaleDoctor = state; }
  void SetWeaponBehind(bool state);

  void OnPlayerHide();
  void OnPlayerUnHide();
  void OnPlayerRespawn();
  void beforeDoctorHitPlayer();
  void OnDoctorHitPlayer();
  void Objective6_onDoctorTrigger() { enbaleDoctor = true; }
  void HalfSecTimedUpdate();
  void SoundGenrater_onSenceNoise(Vec3 soundPos);

  // The steps that several states share.
  void AnimateWalk();
  void StandStill();
  void StepTo(const Vec3& point);
  void KeepToPatrolArea();
  void TurnTowards(const Vec3& point, float rate);
  void ResumeRoutine();

  std::string_view currentStateName;
  Ref<SceneObject> icuRoomWayPoint;
  std::vector<Ref<SceneObject>> roomsWayPoints;
  std::vector<Ref<SceneObject>> searchPoints;
  std::vector<Ref<SceneObject>> patrolPoints;

  // The states live here by value, so their timers and progress outlast a switch, and a pointer to
  // one is good for as long as the manager exists.
  D_OperationIdleState operationIdleState;
  D_IcuToPickupState icuToPickupState;
  D_PickupToIcuState pickupToIcuState;
  D_PickupState pickupState;
  D_ChaseState chaseState;
  D_SearchState searchState;
  D_AttackState attackState;
  D_NoiseDetectionState noiseDetectionState;
  D_PatrolState patrolState;
  D_CinematicIdleState cinematicIdleState;
  // Points into this object and owns nothing. It is set from the outset because events are
  // subscribed in OnEnable, before Start makes the first switch.
  DoctorBaseState* currentState = &operationIdleState;

  float docterFov = 0;
  float docterSightRange = 0;
  float attackDistance = 2;
  Ref<SceneObject> doctorWeapon;
  Ref<SceneObject> handHolder;
  Ref<SceneObject> backHolder;
  LayerMask losMask;
  // While false, frame updates and half-second ticks are skipped, yet the current state is kept.
  bool enbaleDoctor = false;

  Ref<SceneObject> player;
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  Ref<SceneObject> headBone;
  Ref<DoctorAudioClipManager> docterAudioClipManager;
  RootMotionSteering steering;

  float currentDistance = 0;
  bool isPlayerInSight = false;  // Stays as it was while the player is outside his sight zone.
  // PlayerDetection writes it just when the ray reaches the player.
  Vec3 playerLastPostion;
  Vec3 noisePostion;
  bool isPlayerDead = false;
  bool isPlayerHidden = false;

 private:
  void PlayerDetection();
  bool IsPlayerVisiable(const Vec3& eye, const Vec3& direction) const;
  void SynchronizeAnimatorAndAgent();
  bool HasPrey() const;
  Routine RespawnTimer();

  float agentOrignalSpeed_ = 0;
  bool isItsAlreadyChase_ = false;
};

}  // namespace Quorvale
