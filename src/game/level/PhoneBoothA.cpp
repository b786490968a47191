/*
 * Answers each click with a two-second subtitle and a voice line; it keeps no state, so repeated
 * clicks simply ask for both again.
 */
#include "game/level/PhoneBoothA.h"

#include "engine/scene/Description.h"
#include "game/core/AudioManager2D.h"
#include "game/ui/SubtitleType.h"
#include "game/ui/UIManager.h"

namespace Quorvale {

QUORVALE_COMPONENT(PhoneBoothA);

void PhoneBoothA::Describe(Description<PhoneBoothA>& type) {
  type.Operation("OnCLick", &PhoneBoothA::OnCLick);
}

void PhoneBoothA::OnCLick() const {
  UIManager::Instance->ShowSubtitle(SubtitleType::ContactToFamilty, 2);
  AudioManager2D::instance->PlayVoiceOver("phone bhi kaam nahi");
}

}  // namespace Quorvale
