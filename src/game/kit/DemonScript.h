// The kit's enemy. It idles and wanders between the spawn points until the player comes near, then
// hunts him; a bat, a pistol or a burning light can kill it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Animator;
class AudioClip;
class AudioSource;
class NavAgent;
class ParticleSystem;

enum class BehoviourType { Patrolling, Idle, Attacking, Dead, GettingHit, Chasing, WakingUp };
enum class EnemyType { Crawling, Walking, Random };

class DemonScript : public Component {
 public:
  static void Describe(Description<DemonScript>& type);

  void Start() override;
  void Update() override;

  void GetDamageByPistolOrBaseBallStick(float damage);
  void GetDamageByFlashlight(float damage);
  void Roar();

  EnemyType enemyType = EnemyType::Crawling;
  std::string crawlingAnimatorController;
  std::string walkingAnimatorController;
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  std::vector<Ref<ParticleSystem>> burningParticles;

  float health = 100;
  float ChaseRange = 15;
  float AttackRange = 3;
  int AttackDamage = 20;
  float BehoviourPeriod = 0.5F;  // Between two decisions.
  BehoviourType currentStatus = BehoviourType::Patrolling;
  float Distance = 0;     // To the player, at the last decision.
  bool attacked = false;  // It has made its decisive attack.

  std::vector<Asset<AudioClip>> Audio_Pains;
  std::vector<Asset<AudioClip>> Audio_Dies;
  std::vector<Asset<AudioClip>> Audio_Hits;
  std::vector<Asset<AudioClip>> audios_Roars;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioSourceRoar;

 private:
  Routine Live();
  void TakeBody();
  void ApplyDifficulty();

  void Decide();
  void Wander();
  void GoTo(const Vec3& point, BehoviourType status);
  void SetIdle();
  void StandStill();

  void Attack();
  Routine Claw();
  void Seize();

  // False if it was already dead.
  bool Suffer(float damage, bool burning);
  void Recover();
  void Die();

  bool hasTarget_ = false;
  float initSpeed_ = 0;
  float idlePeriod_ = 5;
  float lastIdleTime_ = 0;
  float lastBehoviourTime_ = -10;
  float lastAttackTime_ = 0;
  float lastTimeFireDamage_ = 0;
};

}  // namespace Quorvale
