/*
 * Shows short messages as Android toasts, or logs them elsewhere and, for answers to a press,
 * fades a caption on the screen. Awake sets the platform flag that both static functions read, so
 * until it has run they act as on a desktop.
 */
#include "game/frontend/Tost.h"

#include "engine/base/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"

namespace Quorvale {

QUORVALE_COMPONENT(Tost);

void Tost::Describe(Description<Tost>& type) { type.Field("caption", &Tost::caption); }

void Tost::Awake() {
  // The first instance keeps the role; later ones do not replace it.
  if (!Ins) Ins = this;
  isAndroid = Service<Device>().platform == Platform::Android;
}

void Tost::show(const std::string& message) {
  static constexpr int kShortDuration = 0;
  if (!isAndroid) return Log::Info("Tost:{}", message);
  auto& android = Service<AndroidBridge>();
  const std::optional<AndroidObject> activity = android.CurrentActivity();
  if (!activity) return;
  // The message and activity are captured by value, because the runnable may run after show has
  // returned.
  const AndroidBridge::Runnable toast = [&android, activity, message] {
    android.Call(android.CallStatic("android.widget.Toast", "makeText",
                                    {*activity, message, kShortDuration}),
                 "show");
  };
  // Android toasts have to be made on a thread with a looper, so the work is sent to the UI
  // thread.
  android.Call(*activity, "runOnUiThread", {toast});
}

void Tost::Answer(const std::string& message) {
  show(message);
  if (!isAndroid && Ins && Ins->caption) Ins->Restart(Ins->showing_, Ins->ShowCaption(message));
}

// Takes the message by value: the routine lives on across frames, when the caller's string may be
// gone.
Routine Tost::ShowCaption(std::string message) {
  constexpr float kShownSeconds = 2;
  constexpr float kFadeSeconds = 0.4F;
  caption->Object().GetInChildren<Text>()->text = std::move(message);
  SetShown(*caption, true);
  // Waits in real time, as the fade does, so a paused or slowed game does not hold the caption up.
  co_await RealSeconds(kShownSeconds);
  const Motion fade = FadeAway(caption, kFadeSeconds, Clock::Real);
  co_await fade;
}

}  // namespace Quorvale
