// The panel that shows after a catch, and after the game-over film. The game runs on behind it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class CanvasGroup;
class Text;

struct GameFinishUIDS {
  static void Describe(Description<GameFinishUIDS>& type);

  void Initialize() const;
  void ShowGameFinishUI(int remainingLife) const;

  Ref<CanvasGroup> GameOverGroup;
  Ref<Text> TitleTxt;
  Ref<Text> ChanceTxt;
  Ref<Button> QuitBtn;
  Ref<Button> ResapwnBtn;
  Ref<Button> RetryBtn;
  Ref<SceneObject> HasChance;
  Ref<SceneObject> HasNoChance;
  Ref<CanvasGroup> BackGround;
  Ref<SceneObject> PcControlesPanel;            // The help panel, which the director switches on.
  std::vector<Ref<SceneObject>> PcButtonsList;  // Shown only under the keyboard scheme.
};

}  // namespace Quorvale
