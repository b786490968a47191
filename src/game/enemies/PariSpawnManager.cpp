/*
 * Picks a spot near the player and moves Pari to it. A heading, behind the camera or ahead of the
 * player, goes to PlaceTowards, which measures the free room that way and draws a distance.
 * SpawnAI then snaps the point to the navigation mesh and moves her, and ConfirmAiPostion checks
 * the line to the player from where she now stands. Start must have run first, since it fetches
 * the agent, player and camera they use.
 */
#include "game/enemies/PariSpawnManager.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace Quorvale {

QUORVALE_COMPONENT(PariSpawnManager);

void PariSpawnManager::Describe(Description<PariSpawnManager>& type) {
  type.Field("maxDistance", &PariSpawnManager::maxDistance);
  type.Field("minDistance", &PariSpawnManager::minDistance);
  type.Field("obstacleMask", &PariSpawnManager::obstacleMask);
  type.Field("surfaceSampleDistance", &PariSpawnManager::surfaceSampleDistance);
}

void PariSpawnManager::Start() {
  agent_ = Object().Get<NavAgent>();
  player_ = FindWithTag("Player");
  playerCamera_ = Camera::Main();
}

bool PariSpawnManager::SetPariBehind() {
  const SceneObject& eye = playerCamera_->Object();
  // The sideways part is at most as long as the backward one, so with a level camera the heading
  // lies within 45 degrees of straight behind.
  return PlaceTowards(eye.Right() * Random::Range(-1.0F, 1.0F) - eye.Forward());
}

bool PariSpawnManager::SetPlayerForward() {
  return PlaceTowards(player_->Forward() + player_->Right() * Random::Range(-1.0F, 1.0F));
}

bool PariSpawnManager::PlaceTowards(const Vec3& heading) {
  const Vec3 direction = Normalized(Flattened(heading));
  const std::optional<RaycastHit> wall =
      Service<Physics>().Raycast(player_->Position() + kUp, direction, maxDistance, {obstacleMask});
  // With limits 3 and 10, a wall at 6 gives a draw from 3 to 6, and a wall at 2 leaves no room.
  const float room = wall ? wall->distance : maxDistance;
  if (room < minDistance) {
    Log::Info("No valid position found.");
    return false;
  }
  return SpawnAI(player_->Position() + direction * Random::Range(minDistance, room)) &&
         ConfirmAiPostion();
}

bool PariSpawnManager::SpawnAI(const Vec3& spawnPoint) {
  const std::optional<Vec3> place = Service<Navigation>().Sample(spawnPoint, surfaceSampleDistance);
  if (!place) {
    Log::Warning("no valid surface found.");
    return false;
  }
  agent_->SetEnabled(true);
  agent_->Warp(*place);
  Object().SetPose(*place, LookRotation(Flattened(player_->Position() - *place)));
  agent_->SetDestination(*place);
  Log::Info("AI spawned at: ({:.2f}, {:.2f}, {:.2f})", place->x, place->y, place->z);
  return true;
}

bool PariSpawnManager::ConfirmAiPostion() const {
  const Vec3 toPlayer = player_->Position() - Object().Position();
  const std::optional<RaycastHit> hit = Service<Physics>().Raycast(
      Object().Position() + kUp, Normalized(toPlayer), glm::length(toPlayer));
  // No hit fails too: the ray must meet the player's own collider first.
  if (!hit || hit->collider->Object().tag != "Player") return false;
  Log::Info("Pari Spawned Succesfullly");
  return true;
}

}  // namespace Quorvale
