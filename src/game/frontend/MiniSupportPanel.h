// Four ways to support the game: rate it, give feedback, visit the maker's page, tell a friend.
// The home page and the end screen both have one.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;

class MiniSupportPanel : public Component {
 public:
  static void Describe(Description<MiniSupportPanel>& type);

  void RateIsClickCE();
  void FeedbackBtnCE();
  void OnQRCodeClickCE();
  void ShareClickCE() { StartRoutine(ShareTextInAnroid()); }
  Routine ShareTextInAnroid();

  // The scene says what these do. The panel is open while its close button is active.
  Ref<Button> CloseBtn;
  Ref<Button> OpenBtn;
};

}  // namespace Quorvale
