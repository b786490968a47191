// A prop that the player remarks on when he taps it. Every third remark steadies his heart.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class PlayDialogue : public Component {
 public:
  static void Describe(Description<PlayDialogue>& type);

  void OnClick();

  std::vector<std::string> DialogueName;
  float CoolDown = 0;  // In real time.

 private:
  Routine KeepSilent();

  RoutineHandle silence_;
  int clickCount_ = 0;
};

}  // namespace Quorvale
