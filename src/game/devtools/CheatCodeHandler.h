// The testers' commands, which it offers to the console on its object. One whose subject is not in
// the scene says so and does nothing.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CheatCodeHandler : public Component {
 public:
  void Validate() override;
  void Awake() override;

  static void SetPariActive();
  static void SetPariDeactivete();
  static void SetDoctorActive();
  static void SetDoctorDeactivete();
  static void SetPlayerPostion();
  static void SetplayerHide();
  static void SetPlayerUnHide();
  static void SetDoorsForceActive();
  static void SetDoorsForceDeactive();
};

}  // namespace Quorvale
