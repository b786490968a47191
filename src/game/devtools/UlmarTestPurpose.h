// The testers' hidden switch: three quick taps show or hide the console, and two take a screenshot.
// Without --testing it keeps all of that out of the player's reach.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;

class UlmarTestPurpose : public Component {
 public:
  static void Describe(Description<UlmarTestPurpose>& type);

  void Start() override;
  void OnCLick();

  bool TestingOn = false;
  Ref<Button> HidenControleBtn;
  int ClickCount = 0;
  Ref<Button> TakeSS;
  Ref<SceneObject> InGameConsole;

 private:
  Routine AwaitLastTap();

  RoutineHandle window_;
};

}  // namespace Quorvale
