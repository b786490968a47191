/*
 * Two loops drive the demon. The coroutine Live wakes it, settles its body and difficulty, and
 * then has it roar at intervals. Update runs every frame but lets Decide choose only once per
 * BehoviourPeriod, by the distance to the hero, between wandering, chasing and attacking. They
 * share currentStatus with the damage calls: GettingHit holds decisions back until Recover, and
 * Dead makes Update return at once. Start must save the agent's speed before Live changes it, as
 * Recover goes back to the saved value.
 */
#include "game/kit/DemonScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/AudioManager.h"
#include "game/kit/CoinToss.h"
#include "game/kit/EnemySpawnerScript.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {
namespace {

constexpr float kWakeSeconds = 0.1F;
constexpr float kFirstRoarSeconds = 3;
constexpr float kRoarPeriod = 5;
constexpr float kAttackPeriod = 2;
constexpr float kClawSeconds = 0.5F;
constexpr float kStaggerSeconds = 0.5F;
constexpr float kPainPeriod = 0.5F;
// Longer than kPainPeriod, so a light that stays on the demon renews lastTimeFireDamage_ before
// Update would let it recover.
constexpr float kBurnSeconds = 1;
constexpr float kCorpseSeconds = 3;
constexpr Vec3 kUprightCenter{0, 0.8F, 0};

// What one step of difficulty gives or takes.
constexpr float kHealthStep = 20;
constexpr float kRangeFactor = 1.5F;
constexpr float kSpeedStep = 0.2F;

// Whole seconds from 5 to 9: Range leaves out its upper bound, as CoinToss relies on too.
float RollIdlePeriod() { return static_cast<float>(Random::Range(5, 10)); }

}  // namespace

QUORVALE_COMPONENT(DemonScript);

void DemonScript::Describe(Description<DemonScript>& type) {
  using Self = DemonScript;
  type.Field("enemyType", &Self::enemyType);
  type.Field("crawlingAnimatorController", &Self::crawlingAnimatorController).Required();
  type.Field("walkingAnimatorController", &Self::walkingAnimatorController).Required();
  type.Field("agent", &Self::agent).Required();
  type.Field("animator", &Self::animator).Required();
  type.Field("burningParticles", &Self::burningParticles);
  type.Field("health", &Self::health);
  type.Field("ChaseRange", &Self::ChaseRange);
  type.Field("AttackRange", &Self::AttackRange);
  type.Field("AttackDamage", &Self::AttackDamage);
  type.Field("BehoviourPeriod", &Self::BehoviourPeriod);
  type.Field("Audio_Pains", &Self::Audio_Pains).AtLeast(1);
  type.Field("Audio_Dies", &Self::Audio_Dies).AtLeast(1);
  type.Field("Audio_Hits", &Self::Audio_Hits).AtLeast(1);
  type.Field("audios_Roars", &Self::audios_Roars).AtLeast(1);
  type.Field("audioSource", &Self::audioSource).Required();
  type.Field("audioSourceRoar", &Self::audioSourceRoar).Required();
  type.Operation("GetDamageByFlashlight", &Self::GetDamageByFlashlight);
}

void DemonScript::Start() {
  initSpeed_ = agent->speed;
  StartRoutine(Live());
}

Routine DemonScript::Live() {
  co_await GameSeconds(kWakeSeconds);
  currentStatus = BehoviourType::Idle;
  idlePeriod_ = RollIdlePeriod();
  TakeBody();
  ApplyDifficulty();
  co_await GameSeconds(kFirstRoarSeconds);
  while (true) {
    Roar();
    co_await GameSeconds(kRoarPeriod);
  }
}

void DemonScript::TakeBody() {
  if (enemyType == EnemyType::Random) {
    // The result is written back into enemyType because Suffer asks later whether this demon
    // walks.
    enemyType = CoinToss() ? EnemyType::Walking : EnemyType::Crawling;
  }
  const bool walks = enemyType == EnemyType::Walking;
  animator->SetController(walks ? walkingAnimatorController : crawlingAnimatorController);
  // A crawler keeps the capsule it was set up with. A walker's is stood upright, and Reshape
  // follows once both axis and centre are set.
  if (!walks) return;
  const Ref<CapsuleCollider> capsule = Object().Get<CapsuleCollider>();
  capsule->axis = CapsuleCollider::Axis::Y;
  capsule->center = kUprightCenter;
  capsule->Reshape();
}

void DemonScript::ApplyDifficulty() {
  const int level =
      AdvancedGameManager::Instance->Difficulty - AdvancedGameManager::kNormalDifficulty;
  // Only a difficulty exactly one step from normal changes anything. From the default values, the
  // harder step gives 120 health, a chase range of 22.5 and 40 damage; the easier one gives 80, 10
  // and 10. The damage is an integer, so halving 25 would give 12.
  if (std::abs(level) != 1) return;
  const bool hard = level > 0;
  health += hard ? kHealthStep : -kHealthStep;
  agent->speed += hard ? kSpeedStep : -kSpeedStep;
  ChaseRange = hard ? ChaseRange * kRangeFactor : ChaseRange / kRangeFactor;
  AttackDamage = hard ? AttackDamage * 2 : AttackDamage / 2;
}

void DemonScript::Roar() {
  // Live keeps its five-second beat whatever the status, so a roar that falls due during an attack
  // or a hit is skipped, not postponed.
  if (currentStatus == BehoviourType::Idle || currentStatus == BehoviourType::Chasing) {
    audioSourceRoar->Play(Random::Pick(audios_Roars));
  }
}

void DemonScript::Update() {
  if (currentStatus == BehoviourType::Dead) return;
  animator->SetFloat("locomotion", glm::length(agent->Velocity()));
  // This is what ends a burn, which starts no timer of its own; a blow from a bat or a pistol does
  // start one.
  if (currentStatus == BehoviourType::GettingHit) {
    if (Time::Now() <= lastTimeFireDamage_ + kBurnSeconds) return;
    Recover();
  }
  if (Time::Now() < lastBehoviourTime_ + BehoviourPeriod) return;
  lastBehoviourTime_ = Time::Now();
  Decide();
}

void DemonScript::Decide() {
  const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  Distance = glm::distance(Object().Position(), hero.Object().Position());
  // Hiding shrinks the range at which the hero is noticed. With the defaults, he is sensed at 5 in
  // the open but not when hidden; hidden at 2, he is still found.
  const bool senses = Distance <= ChaseRange && (!hero.isHiding || Distance < AttackRange);
  if (std::exchange(hasTarget_, senses) && !senses) currentStatus = BehoviourType::Idle;

  if (!hasTarget_) {
    Wander();
  } else if (Distance > AttackRange) {
    GoTo(hero.Object().Position(), BehoviourType::Chasing);
  } else {
    Attack();
  }
}

void DemonScript::Wander() {
  if (currentStatus != BehoviourType::Idle) {
    if (currentStatus == BehoviourType::Chasing) {
      SetIdle();
    } else if (agent->Arrived()) {
      StandStill();  // The idle spell that it ended goes on, so the next choice comes at once.
    }
    return;
  }
  if (Time::Now() < lastIdleTime_ + idlePeriod_) return;
  if (CoinToss()) {
    GoTo(Random::Pick(EnemySpawnerScript::Instance->Points_Demon)->Position(),
         BehoviourType::Patrolling);
  } else {
    // The other half of the toss: it stays, and a new spell of 5 to 9 seconds is counted from now.
    StandStill();
    lastIdleTime_ = Time::Now();
  }
}

void DemonScript::GoTo(const Vec3& point, BehoviourType status) {
  currentStatus = status;
  // StandStill and Attack leave the agent stopped, so the stop has to be lifted for it to walk
  // again.
  agent->isStopped = false;
  agent->SetDestination(point);
}

// Only a lost chase and a recovery give back the speed it started with, dropping the difficulty's.
void DemonScript::SetIdle() {
  StandStill();
  agent->speed = initSpeed_;
}

void DemonScript::StandStill() {
  currentStatus = BehoviourType::Idle;
  agent->isStopped = true;
  idlePeriod_ = RollIdlePeriod();
}

void DemonScript::Attack() {
  if (Camera::Main() == nullptr) return;
  // Comes before the check of the attack period, so that the demon also stands still between two
  // attacks.
  agent->isStopped = true;
  if (Time::Now() <= lastAttackTime_ + kAttackPeriod) return;
  lastAttackTime_ = Time::Now();
  currentStatus = BehoviourType::Attacking;

  // Clawing needs both the game type that runs on health and a hero in the open; otherwise the
  // demon seizes him. Either kind sets attacked, so a seizure can only be a demon's first attack.
  if (AdvancedGameManager::Instance->gameType == GameType::DieWhenYourHealthIsRunOut &&
      !HeroPlayerScript::Instance->isHiding) {
    StartRoutine(Claw());
  } else if (!attacked) {
    Seize();
  }
  attacked = true;
}

Routine DemonScript::Claw() {
  animator->SetTrigger("MeeleeAttack");
  audioSource->PlayOneShot(Random::Pick(Audio_Hits));
  co_await GameSeconds(kClawSeconds);
  // Distance comes from the latest decision and is not measured here. A hero whom Decide has found
  // beyond AttackRange during the half-second swing takes no damage.
  if (Distance <= AttackRange) HeroPlayerScript::Instance->GetDamage(AttackDamage);
}

void DemonScript::Seize() {
  Ref(Object().Get<CapsuleCollider>())->SetEnabled(false);
  Ref(Object().Get<Rigidbody>())->isKinematic = true;
  AudioManager::Instance->Play_DemonKilling();
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  // Where the hero may struggle free, the demon leaves the rest to him and removes itself, dealing
  // no damage here.
  if (AdvancedGameManager::Instance->canPlayerEscapeByClickEnough) {
    hero.GetCaught();
    hero.DeactivatePlayer();
    Object().Destroy();
    return;
  }
  animator->SetTrigger("Attack");
  agent->SetEnabled(false);  // Or it would pull the demon back to the floor.
  Object().SetParent(&Camera::Main()->Object());
  // Rotation and position are local, so they are set after the camera has become the parent. The
  // half turn about the vertical axis points the demon against the camera's own direction.
  Object().SetLocalRotation(Euler(0, -180, 0));
  Object().SetLocalPosition(hero.DemonComingPoint->LocalPosition());
  // Takes a full measure of health, whatever AttackDamage is.
  hero.GetDamage(HeroPlayerScript::kFullHealth);
}

void DemonScript::GetDamageByPistolOrBaseBallStick(float damage) {
  if (Suffer(damage, false))
    StartRoutine(After(kStaggerSeconds, Clock::Game, [this] { Recover(); }));
}

void DemonScript::GetDamageByFlashlight(float damage) { Suffer(damage, true); }

bool DemonScript::Suffer(float damage, bool burning) {
  if (health <= 0) return false;
  currentStatus = BehoviourType::GettingHit;
  health -= damage;
  agent->speed = 0;
  animator->SetBool("GetDamage", true);
  if (enemyType == EnemyType::Walking) animator->SetBool("Burning", burning);

  // Health drops on every call, but the time stamp, the flames and the cry of pain come at most
  // once per half second, so a light that hurts in many small steps does not set them off each
  // time.
  if (Time::Now() > lastTimeFireDamage_ + kPainPeriod) {
    lastTimeFireDamage_ = Time::Now();
    for (const Ref<ParticleSystem>& flames : burningParticles) {
      // Under a light, each flame not yet playing has an even chance to catch.
      if (burning && !flames->IsPlaying() && CoinToss()) flames->Play();
    }
    if (!audioSource->IsPlaying()) audioSource->Play(Random::Pick(Audio_Pains));
  }
  if (health <= 0) Die();
  return true;
}

void DemonScript::Recover() {
  // The timer of a fatal blow still fires half a second later. Without this check it would turn
  // Dead back into Idle, and Update would have the corpse decide again.
  if (currentStatus == BehoviourType::GettingHit) currentStatus = BehoviourType::Idle;
  animator->SetBool("GetDamage", false);
  agent->speed = initSpeed_;
}

void DemonScript::Die() {
  currentStatus = BehoviourType::Dead;
  agent->isStopped = true;
  animator->SetTrigger("Die");
  audioSource->PlayOneShot(Random::Pick(Audio_Dies));
  // The body stays for three game seconds. Further hits in that time are turned away by Suffer, as
  // health is no longer above zero.
  StartRoutine(After(kCorpseSeconds, Clock::Game, [this] { Object().Destroy(); }));
}

}  // namespace Quorvale
