/*
 * Subscribes to the trigger volume at the start and spends one of Count on each entry, setting the
 * animator trigger and playing the sound until none are left.
 */
#include "game/scares/TriggeredAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "game/scares/PlayerTriggerCallBack.h"

namespace Quorvale {

QUORVALE_COMPONENT(TriggeredAnimation);

void TriggeredAnimation::Describe(Description<TriggeredAnimation>& type) {
  type.Field("Count", &TriggeredAnimation::Count);
  type.Field("TriggerDetaction", &TriggeredAnimation::TriggerDetaction).Required();
  type.Field("audioSource", &TriggeredAnimation::audioSource).Required();
  type.Field("AnimatorTrigger", &TriggeredAnimation::AnimatorTrigger).Required();
  type.Operation("PlayAnimation", &TriggeredAnimation::PlayAnimation);
}

void TriggeredAnimation::Start() {
  TriggerDetaction->OnPlayerEnterEvent.Add(this, &TriggeredAnimation::PlayAnimation);
  animator_ = Object().Get<Animator>();
}

void TriggeredAnimation::PlayAnimation() {
  // Calls through the described operation use up the same Count as the player's entries.
  if (Count <= 0) return;
  --Count;
  animator_->SetTrigger(AnimatorTrigger);
  audioSource->Play();
}

}  // namespace Quorvale
