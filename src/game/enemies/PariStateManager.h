// The brain of Pari, the ghost girl who shows up near the player every few minutes, sad or happy,
// and never harms him. The vent prank releases her.
#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/PariStates.h"

namespace Quorvale {

class Animator;
class Camera;
class DisolveHandler;
class ModelRenderer;
class NavAgent;
class PariAudioClipManager;
class PariSpawnManager;

class PariStateManager : public Component {
 public:
  enum class currentNature { sad, happy, angry };  // NOLINT(readability-identifier-naming)

  static inline Ref<PariStateManager> instance;
  static void Describe(Description<PariStateManager>& type);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Switched off, she pauses wherever she is.
  void SetPariState(bool state);
  void VoskaPrank1_OnPrankComplete() { SetPariState(true); }
  void switchState(PariBaseState& state);

  bool SetPariPostionBehindPlayer() const;
  bool SetPariPostionInFrontOfPlayer() const;
  bool IsPlayerVisable() const;
  void SetDisolveHandler(bool visible) const;
  // Inside the player's field of view, even if behind a wall.
  bool IsInView() const;

  Ref<SceneObject> bendTransfromPari;
  Ref<ModelRenderer> pariSkinnedMesh;
  LayerMask obstickleLayer;
  bool enablePari = false;

  currentNature pariCurrentNature = currentNature::sad;
  float currentDistance = 0;
  std::string_view currentStateName;
  PariBaseState* currentState = nullptr;
  P_AppearState appearState;
  P_DisappearOnSeenByPlayer disappearOnSeenByPlayer;
  P_DisappearOnPlayerComesState disappearOnPlayerComesState;
  P_DisappearIntoWallsState disappearIntoWallsState;
  P_DisappearByChaseTowardsPlayerState disappearByChaseTowardsPlayerState;
  P_HappyState happyState;

  Ref<Animator> animator;
  Ref<NavAgent> agent;
  Ref<PariAudioClipManager> pariAudioClipManager;
  Ref<SceneObject> player;

 private:
  Ref<Camera> mainCamera_;
  Ref<PariSpawnManager> spawnManager_;
  Ref<DisolveHandler> disolveHandler_;
};

}  // namespace Quorvale
