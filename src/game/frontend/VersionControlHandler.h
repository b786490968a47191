// Asks the maker's service, on each visit to the home scene, whether this version is the latest,
// and offers or forces the update or shows the service's message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class Text;

class VersionControlHandler : public Component {
 public:
  // The stored count of visits on which an optional update shows no pop-up.
  static constexpr const char* ShowUpdateAfterTag = "ShowUpdateAfter";
  static void Describe(Description<VersionControlHandler>& type);

  // What the service said: the latest version and whether it must be had, or a message alone.
  struct Reply {
    bool success = false;
    std::string latest;
    bool forced = false;
    std::string message;
  };
  // Nothing if the text is no reply: "success|latest version|1 if forced|message", or "any other
  // status|message".
  static std::optional<Reply> ReadReply(std::string_view text);

  // The home page gives way to the pop-up.
  void SetActiveUpdatePopUp(bool active);
  void UpdateBtnCE();
  void CloseBtnCE();
  Routine VersionControlRequest();

  void Start() override;

  Ref<SceneObject> MainPanel;
  Ref<Button> UpdateBtn;
  Ref<Button> CloseBtn;
  Ref<Text> UpdatHeadingTxt;
  Ref<Text> UpdateMessageTxt;
  Ref<Text> VersionShown;
  bool NeedToShowUpdatePopUp = false;
  int ShowUpdateAfter = 0;

 private:
  void OfferUpdate(const std::string& latest, bool forced);
  void ShowAlert(const std::string& message);
};

}  // namespace Quorvale
