// Shows the terms until they have been accepted once. Refusing them closes the game.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AcceptTermsPanel : public Component {
 public:
  static void Describe(Description<AcceptTermsPanel>& type);

  void OpenTermsLink();
  void OpenPrivacyLink();
  void AcceptBtnCE();
  void CancelBtnCE() { QuitApplication(); }
  void QuitApplication();

  void Start() override;

  Ref<SceneObject> MainPanel;

 private:
  void CloseAndroidApp();
};

}  // namespace Quorvale
