// Keeps the Doctor out of the hospital until the story releases him.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class EnemyManager : public Component {
 public:
  static void Describe(Description<EnemyManager>& type);

  void Awake() override;
  void OnDisable() override;

  void Objective6_onDoctorTrigger() { doctor->SetActive(true); }

  Ref<SceneObject> doctor;
};

}  // namespace Quorvale
