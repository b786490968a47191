// The overlay of the full-screen films, and the skip buttons. Whoever plays a film binds them.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class CanvasGroup;

struct CutSceneVideoUIDS {
  static void Describe(Description<CutSceneVideoUIDS>& type);

  void SetMainPanel(bool state) const;  // Either way, the skip button is hidden.
  void SetSkipPanel(bool state) const;
  void ShowSkipBtnAfter(float duration) const;
  void SetExtraSkipBtnActiveAfter(float duration, bool state) const;

  Ref<CanvasGroup> MainCG;
  Ref<CanvasGroup> SkipCG;
  Ref<Button> SkipBtn;
  Ref<Button> ExtraSkipBtn;  // For the projector's film; its object has a group of its own.
};

}  // namespace Quorvale
