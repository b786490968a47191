/*
 * Changes a group's alpha over time or at once. Each order takes a new number from the group, and
 * a running fade checks that its own is still the latest before it acts.
 */
#include "engine/ui/Fade.h"

namespace Quorvale {
namespace {

Routine RunFade(Ref<CanvasGroup> group, float alpha, float seconds, Clock clock,
                std::function<void()> done) {
  const int fade = group->StopFade();
  const float from = group->alpha;
  // If this fade is number 1 and another takes 2, this one stops writing alpha and skips its
  // callback. The group may also be gone by then.
  const auto inCharge = [&] { return group && group->IsLatestFade(fade); };
  const Motion motion = Ease(seconds, clock, [&](float t) {
    if (inCharge()) group->alpha = Lerp(from, alpha, t);
  });
  co_await motion;
  if (inCharge() && done) done();
}

}  // namespace

Motion Fade(Ref<CanvasGroup> group, float alpha, float seconds, Clock clock,
            std::function<void()> done) {
  return Motion(RunFade(group, alpha, seconds, clock, std::move(done)));
}

Motion FadeAway(Ref<CanvasGroup> group, float seconds, Clock clock, std::function<void()> done) {
  return Fade(group, 0, seconds, clock, [group, done = std::move(done)] {
    group->Object().SetActive(false);
    if (done) done();
  });
}

void SetShown(CanvasGroup& group, bool shown) {
  group.StopFade();
  group.interactable = shown;
  group.alpha = shown ? 1 : 0;
  group.Object().SetActive(shown);
}

void SetShown(CanvasGroup& group, bool shown, float seconds, Component& runner) {
  // A group still fading away is active, so an order to show it ends that fade and jumps to 1.
  if (group.Object().ActiveSelf() == shown) return SetShown(group, shown);
  if (shown) group.Object().SetActive(true);
  runner.StartRoutine(shown ? Fade(&group, 1, seconds, Clock::Real)
                            : FadeAway(&group, seconds, Clock::Real));
  // Set without waiting for the fade, so a group on its way out takes no more presses.
  group.interactable = shown;
}

}  // namespace Quorvale
