/*
 * Tops up the demons one at a time. Each check, at most one per EnemyBornPeriod, first drops the
 * references to demons that are gone and then adds one demon if there is room. Start hides the
 * point objects, whose positions still serve as birthplaces.
 */
#include "game/kit/EnemySpawnerScript.h"

#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

namespace Quorvale {

QUORVALE_COMPONENT(EnemySpawnerScript);

void EnemySpawnerScript::Describe(Description<EnemySpawnerScript>& type) {
  using Self = EnemySpawnerScript;
  type.Field("Points_Demon", &Self::Points_Demon).AtLeast(1);
  type.Field("DemonTemplate", &Self::DemonTemplate).Required();
  type.Field("EnemyTypeToSpawn", &Self::EnemyTypeToSpawn);
  type.Field("MaxDemonCountAlive", &Self::MaxDemonCountAlive);
  type.Field("EnemyBornPeriod", &Self::EnemyBornPeriod);
  type.Field("canSpawn", &Self::canSpawn);
}

void EnemySpawnerScript::Start() {
  for (const Ref<SceneObject>& point : Points_Demon) point->SetActive(false);
}

void EnemySpawnerScript::Update() {
  if (!canSpawn || Time::Now() <= lastCheckTime_ + EnemyBornPeriod) return;
  // Moved on even when the list turns out full, so a freed place waits for the next check.
  lastCheckTime_ = Time::Now();
  ResetDemonList();
  if (std::ssize(Demons) >= MaxDemonCountAlive) return;

  SceneObject& demon = Instantiate(*DemonTemplate, Random::Pick(Points_Demon)->Position());
  Ref(demon.Get<DemonScript>())->enemyType = EnemyTypeToSpawn;
  Demons.emplace_back(&demon);
}

void EnemySpawnerScript::ResetDemonList() { std::erase(Demons, Ref<SceneObject>()); }

}  // namespace Quorvale
