// The end screen: a narrated paragraph is typed out, and then its buttons appear one by one.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class CanvasGroup;
class Text;
struct TextFile;

class ToBeContinue : public Component {
 public:
  static void Describe(Description<ToBeContinue>& type);
  void Awake() override;

  void ShowThisPanel();

  static inline Ref<ToBeContinue> Instance;

  Ref<SceneObject> MainPanel;
  Ref<SceneObject> FeedbackBtn;
  Ref<SceneObject> SupportBtn;
  Ref<SceneObject> ShareBtn;
  Ref<SceneObject> BackToHomeBtn;
  Ref<CanvasGroup> BackGround;
  Ref<Text> ParagraphText;
  Asset<TextFile> RavikToBeContinueText;
  Asset<TextFile> VelkoToBeContinueText;
  std::string ParagraphTextToShow;

 private:
  Routine PlayEnding();
  void FitParagraph();

  RoutineHandle ending_;
  Vec2 paragraphRoom_;
  float paragraphSize_ = 0;
};

}  // namespace Quorvale
