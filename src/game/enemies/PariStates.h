// Pari's behaviours: waiting unseen, four sad ways of leaving, and a happy spell. A state lives as
// long as her brain and keeps its fields between visits; there is no exit step.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace Quorvale {

class PariStateManager;

class PariBaseState {
 public:
  explicit PariBaseState(std::string_view name) : name_(name) {}
  virtual ~PariBaseState() = default;

  virtual void EnterState(PariStateManager& pari) = 0;
  virtual void UpdateState(PariStateManager& pari) = 0;

  std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

// Waits for some minutes, then comes up behind the player.
class P_AppearState : public PariBaseState {
 public:
  P_AppearState() : PariBaseState("P_AppearState") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

  float timer = 0;
  float randomSpawnTime = 0;

 private:
  const PariBaseState* previousState_ = nullptr;
};

// Goes about a second after he has turned and seen her.
class P_DisappearOnSeenByPlayer : public PariBaseState {
 public:
  P_DisappearOnSeenByPlayer() : PariBaseState("P_DisappearOnSeenByPlayer") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

 private:
  float timer_ = 0;
  float immediateDespawnTime_ = 0;
  bool isPariDetected_ = false;
};

// Goes when he is about to reach her, or when she has waited long enough.
class P_DisappearOnPlayerComesState : public PariBaseState {
 public:
  P_DisappearOnPlayerComesState() : PariBaseState("P_DisappearOnPlayerComesState") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

 private:
  float timer_ = 0;
  float randomDespawnTime_ = 0;
};

// Lets him watch her for a moment, then walks through the nearest wall.
class P_DisappearIntoWallsState : public PariBaseState {
 public:
  P_DisappearIntoWallsState() : PariBaseState("P_DisappearIntoWallsState") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

 private:
  void WalkIntoWall(PariStateManager& pari);

  Vec3 closestWallPosition_;
  bool isWallFound_ = false;
  float randomStartDelay_ = 0;
  float timer_ = 0;
  bool isDailogPlayed_ = false;
};

// Rushes at him as soon as he sees her, and goes just short of him.
class P_DisappearByChaseTowardsPlayerState : public PariBaseState {
 public:
  P_DisappearByChaseTowardsPlayerState() : PariBaseState("P_DisappearByChaseTowardsPlayerState") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

 private:
  bool isPlayerSeen_ = false;
};

// Keeps him company for a while: stands, follows him and skips round him.
class P_HappyState : public PariBaseState {
 public:
  enum class CurrentBheviour { happyIdle, walk, roundwalk };

  P_HappyState() : PariBaseState("P_HappyState") {}
  void EnterState(PariStateManager& pari) override;
  void UpdateState(PariStateManager& pari) override;

  CurrentBheviour bheviourManager = CurrentBheviour::happyIdle;

 private:
  void Stand(PariStateManager& pari);
  void Follow(PariStateManager& pari);
  void Circle(PariStateManager& pari);

  float stateTimer_ = 0;
  float randomIdleTime_ = 0;
  float randomRotationTime_ = 0;
  bool isDailogPlayed_ = false;
  float disappearTimer_ = 0;
  float randomDisappearTime_ = 0;
  float currentAngle_ = 0;
};

}  // namespace Quorvale
