/*
 * Drives Pari through a current state that Update calls once a frame while enablePari is set.
 * Awake gathers her components, and Start hides her, enters appearState and subscribes to the
 * prank's end. The states receive this manager, and through it they can switch state, place her,
 * dissolve her and ask what can be seen; the placing, sight and dissolve calls pass on to helper
 * components.
 */
#include "game/enemies/PariStateManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "game/enemies/DisolveHandler.h"
#include "game/enemies/PariAudioClipManager.h"
#include "game/enemies/PariSpawnManager.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/PlaySceneManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(PariStateManager);

void PariStateManager::Describe(Description<PariStateManager>& type) {
  type.Field("bendTransfromPari", &PariStateManager::bendTransfromPari).Required();
  type.Field("pariSkinnedMesh", &PariStateManager::pariSkinnedMesh).Required();
  type.Field("obstickleLayer", &PariStateManager::obstickleLayer);
  type.Field("enablePari", &PariStateManager::enablePari);
  type.Operation("SetPariState", &PariStateManager::SetPariState);
}

void PariStateManager::Awake() {
  instance = this;
  player = FindWithTag("Player");

  animator = Object().GetInChildren<Animator>();
  agent = Object().Get<NavAgent>();
  pariAudioClipManager = Object().Get<PariAudioClipManager>();
  spawnManager_ = Object().Get<PariSpawnManager>();
  disolveHandler_ = Object().Get<DisolveHandler>();
}

void PariStateManager::Start() {
  mainCamera_ = Camera::Main();
  // Comes before the first state, whose EnterState then starts from a hidden body and isn't undone
  // by this call.
  SetDisolveHandler(false);
  switchState(appearState);
  // A scene without the story has no prank to wait for.
  if (!PlaySceneManager::Instance) return;
  PlaySceneManager::Instance->Objective4Man.voskaPrank->OnPrankComplete.Add(
      this, &PariStateManager::VoskaPrank1_OnPrankComplete);
}

void PariStateManager::Update() {
  if (!enablePari) return;
  // Refreshed before the state's update, so the state decides on this frame's distance.
  currentDistance = Distance(player->Position(), Object().Position());
  currentStateName = currentState->Name();
  currentState->UpdateState(*this);
}

void PariStateManager::SetPariState(bool state) {
  Log::Info("Pari Activated{}", state ? "True" : "False");
  // Pauses or resumes just the updates: her current state is kept, and switchState still enters a
  // state while this is false.
  enablePari = state;
}

void PariStateManager::switchState(PariBaseState& state) {
  currentState = &state;
  state.EnterState(*this);
}

bool PariStateManager::SetPariPostionBehindPlayer() const { return spawnManager_->SetPariBehind(); }

bool PariStateManager::SetPariPostionInFrontOfPlayer() const {
  return spawnManager_->SetPlayerForward();
}

bool PariStateManager::IsPlayerVisable() const { return spawnManager_->ConfirmAiPostion(); }

void PariStateManager::SetDisolveHandler(bool visible) const {
  disolveHandler_->SetBodyParts(visible);
}

bool PariStateManager::IsInView() const {
  // Tests the mesh's bounds against the camera; IsPlayerVisable asks the other question, with a
  // ray from her to the player.
  return mainCamera_->Sees(pariSkinnedMesh->WorldBounds());
}

}  // namespace Quorvale
