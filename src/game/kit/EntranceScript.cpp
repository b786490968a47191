/*
 * Fires a one-off scare when the player enters the box. OnTriggerEnter rolls the odds and starts
 * Fire, which applies the effect to each listed object, plays the sound and may later destroy this
 * object. Affect either plays a clip or hands the object over to physics.
 */
#include "game/kit/EntranceScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"

namespace Quorvale {
namespace {

constexpr float kLingerSeconds = 10;

float RandomTorque() { return static_cast<float>(Random::Range(-90, 90) * 10); }

// Never above, so that the blast lifts.
Vec3 RandomPointNear(const Vec3& point) {
  return point +
         Vec3{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 0.0F), Random::Range(-1.0F, 1.0F)};
}

}  // namespace

QUORVALE_COMPONENT(EntranceScript);

void EntranceScript::Describe(Description<EntranceScript>& type) {
  using Self = EntranceScript;
  type.Field("type", &Self::type);
  type.Field("Possibility", &Self::Possibility);
  type.Field("destroyAfterAction", &Self::destroyAfterAction);
  type.Field("hasPlayerShock", &Self::hasPlayerShock);
  type.Field("Audio_SoundEffect", &Self::Audio_SoundEffect).Required();
  type.Field("objectsToAct", &Self::objectsToAct);
  type.Field("AnimationNameForMove", &Self::AnimationNameForMove);
  type.Field("Range", &Self::Range);
  type.Field("ExplosionPower", &Self::ExplosionPower);
}

void EntranceScript::OnTriggerEnter(Collider& other) {
  // The upper bound is left out: a Possibility of 1 can only roll 0 and so fires, while 4 rolls 0
  // to 3. A losing roll leaves the trigger on for the next entry.
  if (other.Object().tag != "Player" || Random::Range(0, Possibility) != 0) return;
  // With the box off, walking in again cannot start a second Fire.
  Ref(Object().Get<BoxCollider>())->SetEnabled(false);
  StartRoutine(Fire());
}

Routine EntranceScript::Fire() {
  for (const Ref<SceneObject>& object : objectsToAct) Affect(*object);
  AudioManager::Instance->audioSource->PlayOneShot(Audio_SoundEffect);
  co_await NextFrame();
  if (hasPlayerShock) AudioManager::Instance->Play_PlayerShock();
  if (!destroyAfterAction) co_return;
  co_await GameSeconds(kLingerSeconds);
  Object().Destroy();
}

void EntranceScript::Affect(SceneObject& object) const {
  if (type == EffectType::Animation) {
    Ref(object.Get<ClipPlayer>())->Play(AnimationNameForMove);
    return;
  }
  const Ref<Rigidbody> body = object.Get<Rigidbody>();
  // A kinematic body ignores forces, so this has to come before the impulse or the blast.
  body->isKinematic = false;
  if (type == EffectType::ObjectFall) {
    Ref(object.Get<Collider>())->isTrigger = false;
    body->AddTorqueImpulse({RandomTorque(), RandomTorque(), RandomTorque()});
  } else {
    body->useGravity = true;
    // The centre is drawn anew for each object, but around the first one's position.
    body->AddExplosionForce(ExplosionPower, RandomPointNear(objectsToAct.front()->Position()),
                            Range);
  }
}

}  // namespace Quorvale
