/*
 * Answers a tap with a random voice line and ignores further taps until the cooldown is over.
 */
#include "game/scares/PlayDialogue.h"

#include "engine/scene/Description.h"
#include "game/core/AudioManager2D.h"
#include "game/story/HeartBeatsMan.h"

namespace Quorvale {
namespace {

constexpr int kLinesToCalmDown = 3;

}  // namespace

QUORVALE_COMPONENT(PlayDialogue);

void PlayDialogue::Describe(Description<PlayDialogue>& type) {
  type.Field("DialogueName", &PlayDialogue::DialogueName).AtLeast(1);
  type.Field("CoolDown", &PlayDialogue::CoolDown);
  type.Operation("OnClick", &PlayDialogue::OnClick);
}

void PlayDialogue::OnClick() {
  if (silence_.Running()) return;
  AudioManager2D::instance->PlayVoiceOver(Random::Pick(DialogueName));
  // The routine only waits; that it is still running is the cooldown.
  silence_ = StartRoutine(KeepSilent());
  // Ignored taps are not counted, so the lines that calm him are the 3rd, 6th, 9th and so on.
  if (++clickCount_ % kLinesToCalmDown == 0) {
    HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
  }
}

Routine PlayDialogue::KeepSilent() { co_await RealSeconds(CoolDown); }

}  // namespace Quorvale
