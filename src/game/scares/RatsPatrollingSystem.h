// Sends a few rats scurrying from point to point when the player comes near. Once its runs are
// used up, his next visit switches it off. A run is never cut short.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

struct Prefab;

class RatsPatrollingSystem : public Component {
 public:
  static void Describe(Description<RatsPatrollingSystem>& type);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  Asset<Prefab> ratTemplate;
  std::vector<Ref<SceneObject>> movementPoints;
  int minRats = 1;
  int maxRats = 2;
  int MaxPlayCount = 1;
  bool isShuffleMovePoints = true;
  bool isLoop = false;
  bool isDestroyOnReachingFinalPoint = false;
  float moveSpeed = 5;
  float rotationSpeed = 10;
  float stopChance = 0.05F;  // In each frame.
  float minStopDuration = 0.2F;
  float maxStopDuration = 0.4F;
  float playerDistanceToConsider = 10;
  bool isRatsRunning = false;
  int PlayCount = 0;

 private:
  void OnPlayerPositionUpdated(Vec3 playersUpdatedPosition);
  void DoShuffleAndStartRatsMovements();
  void ShuffleMovePoints();
  Routine MoveRatAsync(Ref<SceneObject> rat);
  Routine Hesitate(Ref<SceneObject> rat) const;

  std::vector<Ref<SceneObject>> ratsList_;
};

}  // namespace Quorvale
