/*
 * Keeps one routine running for the subtitle's time plus the silence, and drops requests
 * meanwhile: a subtitle of 1 second blocks the next for 2.
 */
#include "game/level/PacedSubtitle.h"

#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kSilenceAfter = 1;

Routine ShowAndWait(SubtitleType subtitle, float seconds) {
  UIManager::Instance->ShowSubtitle(subtitle, seconds);
  co_await RealSeconds(seconds + kSilenceAfter);
}

}  // namespace

void PacedSubtitle::Show(Component& owner, SubtitleType subtitle, int seconds) {
  if (pacing_.Running()) return;
  pacing_ = owner.StartRoutine(ShowAndWait(subtitle, static_cast<float>(seconds)));
}

}  // namespace Quorvale
