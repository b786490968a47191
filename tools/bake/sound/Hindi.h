// Reads Devanagari aloud. The Hindi voice's own reader keeps every silent vowel, drops words with a
// nukta and speaks on one note, so it is handed finished sounds, lengths and pitches instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvale::Bake {

struct Phone {
  std::string name;  // In the voice's alphabet; "pau" is a pause.
  float seconds = 0;
  float semitones = 0;  // Above the middle of the voice, half-way through a vowel.
  bool vowel = false;
};

// Throws ContentError at anything but Devanagari, spaces and punctuation, so no word goes unsaid.
std::vector<Phone> PronounceHindi(std::string_view text);

}  // namespace Quorvale::Bake
