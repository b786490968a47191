// The panel on which the chosen character tells why he has come. It cannot be skipped before the
// very first game on a device.
#pragma once

#include <vector>

#include "game/frontend/Backstory.h"
#include "game/ui/TextFile.h"

namespace Quorvale {

class Button;
class SlideHideShow;

class ShowBackstoryHandler : public Component {
 public:
  static inline Ref<ShowBackstoryHandler> Instance;
  static void Describe(Description<ShowBackstoryHandler>& type);

  void StartNewGame();
  void BackStorySkipBtnCE() { backstory_.Skip(); }
  void LoadNewgamePlayScene() { backstory_.BeginGame(); }

  void Awake() override;

  Ref<Text> BackStoryParagraphText;
  Ref<Button> BackStorySkipBtn;
  Ref<SlideHideShow> slideHideShow;
  Asset<TextFile> RavikBackStoryText;
  Asset<TextFile> VelkoBackStoryText;
  std::vector<Ref<SceneObject>> RavikObjects;
  std::vector<Ref<SceneObject>> VelkoObjects;

 private:
  Backstory backstory_;
};

}  // namespace Quorvale
