/*
 * Hands addresses to the browser and texts to Android's share sheet or the desktop clipboard.
 * Opening a page reports only failure, copying reports both outcomes, and the share sheet reports
 * nothing.
 */
#include "game/frontend/Sharing.h"

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "game/frontend/Tost.h"

namespace Quorvale {
namespace {

void OpenShareSheet(const std::string& subject, const std::string& text) {
  const std::string intentClass = "android.content.Intent";
  auto& android = Service<AndroidBridge>();
  const std::optional<AndroidObject> activity = android.CurrentActivity();
  // Without a current activity there is nothing to start the share sheet from, so the request is
  // dropped silently.
  if (!activity) return;
  const AndroidObject intent = android.New(intentClass);
  android.Call(intent, "setAction", {android.GetStatic(intentClass, "ACTION_SEND")});
  android.Call(intent, "setType", {"text/plain"});
  android.Call(intent, "putExtra", {android.GetStatic(intentClass, "EXTRA_SUBJECT"), subject});
  android.Call(intent, "putExtra", {android.GetStatic(intentClass, "EXTRA_TEXT"), text});
  // The chooser wraps the finished intent, so the action, type and both extras must be set before
  // this.
  android.Call(
      *activity, "startActivity",
      {android.CallStatic(intentClass, "createChooser", {intent, "Share your high score"})});
}

}  // namespace

void OpenWebPage(const std::string& address) {
  // An empty address gets its own notice and never reaches the desktop service.
  if (address.empty()) return Tost::Answer("This link is not set");
  if (!Service<Desktop>().OpenUrl(address)) Tost::Answer("This link cannot be opened");
}

void ShareText(const std::string& subject, const std::string& text) {
  const Platform platform = Service<Device>().platform;
  if (platform == Platform::Editor) return;
  if (platform == Platform::Android) return OpenShareSheet(subject, text);
  // The clipboard takes only the text; the subject is used by the share sheet alone.
  Tost::Answer(Service<Desktop>().copyToClipboard(text) ? "Copied to the clipboard"
                                                        : "Failed to copy to the clipboard");
}

}  // namespace Quorvale
