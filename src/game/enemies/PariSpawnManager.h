// Finds Pari a place on the navigation mesh, near the player, from which she can see him.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Camera;
class NavAgent;

class PariSpawnManager : public Component {
 public:
  static void Describe(Description<PariSpawnManager>& type);

  void Start() override;

  // Each is one try in a random direction. She may have been moved even if it fails.
  bool SetPariBehind();
  bool SetPlayerForward();

  bool SpawnAI(const Vec3& spawnPoint);
  // Whether nothing stands between her and the player.
  bool ConfirmAiPostion() const;

  float maxDistance = 10;
  float minDistance = 3;
  LayerMask obstacleMask;
  float surfaceSampleDistance = 5;

 private:
  bool PlaceTowards(const Vec3& heading);

  Ref<NavAgent> agent_;
  Ref<SceneObject> player_;
  Ref<Camera> playerCamera_;
};

}  // namespace Quorvale
