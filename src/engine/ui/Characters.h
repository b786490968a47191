// Steps through UTF-8 text by code points and by the characters a reader sees.
#pragma once

#include <cstddef>
#include <string_view>

namespace Quorvale {

// Reads the code point at byte `offset` of UTF-8 text and moves `offset` past it. A malformed byte
// reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

// The end of the visible character that starts at byte `offset`: a letter with its marks, or a
// whole Devanagari conjunct. Text cut there never shows a broken letter.
std::size_t CharacterEnd(std::string_view text, std::size_t offset);

// The start of the last visible character, or 0 for empty text.
std::size_t LastCharacterStart(std::string_view text);

}  // namespace Quorvale
