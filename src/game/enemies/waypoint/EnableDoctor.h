// Two switches that keep objects out of the scene's beginning.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class PlaySceneManager;

// Hides the waypoint Doctor until the lift has power.
class EnableDoctor : public Component {
 public:
  static inline Ref<PlaySceneManager> SceneMan;

  static void Describe(Description<EnableDoctor>& type);

  void Start() override;
  void Update() override;

  Ref<SceneObject> Doctor;
};

class disableOnStart : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Start() override { Object().SetActive(false); }
};

}  // namespace Quorvale
