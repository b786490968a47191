/*
 * Forwards the hero's lines to the audio and UI singletons, looked up afresh on every call; the
 * three-argument Speak starts the voice first and then the caption.
 */
#include "game/story/Monologue.h"

#include "game/core/AudioManager2D.h"
#include "game/ui/UIManager.h"

namespace Quorvale {

void Speak(const std::string& voiceLine) { AudioManager2D::instance->PlayVoiceOver(voiceLine); }

void Caption(SubtitleType subtitle, float seconds) {
  UIManager::Instance->ShowSubtitle(subtitle, seconds);
}

void Speak(const std::string& voiceLine, SubtitleType subtitle, float seconds) {
  Speak(voiceLine);
  Caption(subtitle, seconds);
}

bool HeroSpeaksEnglish() { return AudioManager2D::instance->SelectedCharacterIndex != 0; }

}  // namespace Quorvale
