// The overlay that lives for the whole run: a loading panel for changes of scene, and a black layer
// for the story's cuts. Every scene brings a copy, whose arrival ends the loading panel.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CanvasGroup;
class Text;

class LodingScreen : public Component {
 public:
  static void Describe(Description<LodingScreen>& type);

  void Awake() override;
  void Start() override;

  // The fades run on game time, so set the time scale to 1 first.
  void SetLoadingPanel(bool state);
  // Fades the black layer in or out from wherever it is.
  void AccessBlankScreen(bool state);
  // The same from fully clear or fully black; a duration of 0 switches at once.
  void AccessBlankScreen(bool state, float fadeDuration);

  static inline Ref<LodingScreen> Instance;

  Ref<CanvasGroup> BlankScreen;
  Ref<CanvasGroup> LoadingScreen;
  Ref<Text> LoadingTxt;
  Ref<Text> VersionTxt;

 private:
  void ChangeAlpha(CanvasGroup& layer, bool shown, float seconds);
  Routine LoadingTxtAnimation();

  RoutineHandle LoadingTxtIE;
};

}  // namespace Quorvale
