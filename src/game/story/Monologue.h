// The hero's words in scripted sequences: a voice line, a subtitle, or the two together.
#pragma once

#include <string>

#include "game/ui/SubtitleType.h"

namespace Quorvale {

void Speak(const std::string& voiceLine);
void Caption(SubtitleType subtitle, float seconds);
void Speak(const std::string& voiceLine, SubtitleType subtitle, float seconds);

// The second character speaks English, and the first Hindi.
bool HeroSpeaksEnglish();

}  // namespace Quorvale
