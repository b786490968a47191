// Keeps a number of demons alive by making new ones at random points.
#pragma once

#include <vector>

#include "game/kit/DemonScript.h"

namespace Quorvale {

struct Prefab;

class EnemySpawnerScript : public Component {
 public:
  static void Describe(Description<EnemySpawnerScript>& type);

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  // Forgets the demons that are gone.
  void ResetDemonList();

  static inline Ref<EnemySpawnerScript> Instance;

  std::vector<Ref<SceneObject>> Points_Demon;  // Where they appear, and where they wander.
  Asset<Prefab> DemonTemplate;
  EnemyType EnemyTypeToSpawn = EnemyType::Crawling;
  int MaxDemonCountAlive = 3;
  float EnemyBornPeriod = 0;
  bool canSpawn = true;
  std::vector<Ref<SceneObject>> Demons;

 private:
  float lastCheckTime_ = 0;
};

}  // namespace Quorvale
