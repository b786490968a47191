// The HUD's buttons for using a medical kit and blood-pressure medicine from the bag.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;

struct PlayerDataUIDS : Referent {
  static void Describe(Description<PlayerDataUIDS>& type);

  void Initilize();
  void OnHealthBtnCE();
  void OnBloodPresureBtnCE();

  Ref<Button> HealthBtn;
  Ref<Button> BloodPresureBtn;
  Ref<SceneObject> LowBPEffectPanel;  // Switched by the blood-pressure model.
};

}  // namespace Quorvale
