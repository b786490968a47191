// The end screen: a narrated paragraph is typed out, and then its buttons appear one by one.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Quorvale {

class CanvasGroup;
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

  RoutineHandle ending_;
  std::optional<ParagraphFit> paragraphFit_;
};

}  // namespace Quorvale
