/*
 * Finds character boundaries in UTF-8 by decoding code points and asking utf8proc where graphemes
 * break, with an exception that keeps Devanagari conjuncts whole.
 */
#include "engine/ui/Characters.h"

#include <utf8proc.h>

namespace Quorvale {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsDevanagariConsonant(char32_t c) {
  return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  utf8proc_int32_t codePoint = 0;
  const auto length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                       static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
  // Moves on by one byte after a malformed one, so loops always advance. The offset must lie
  // inside the text.
  offset += length > 0 ? static_cast<std::size_t>(length) : 1;
  return length > 0 ? static_cast<char32_t>(codePoint) : kReplacement;
}

std::size_t CharacterEnd(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  utf8proc_int32_t state = 0;
  char32_t previous = NextCodePoint(text, offset);
  bool afterVirama = false;
  while (offset < text.size()) {
    std::size_t next = offset;
    const char32_t current = NextCodePoint(text, next);
    // The state carries over from pair to pair, as flags made of two code points need.
    const bool breaks = utf8proc_grapheme_break_stateful(
        static_cast<utf8proc_int32_t>(previous), static_cast<utf8proc_int32_t>(current), &state);
    // Unicode before 15.1 breaks after a virama, in the middle of a conjunct.
    if (breaks && !(afterVirama && IsDevanagariConsonant(current))) break;
    // A joiner after the virama keeps the conjunct open. Ka, virama and ssa, three bytes each, end
    // together at 9.
    afterVirama = current == kVirama || (afterVirama && current == kZeroWidthJoiner);
    previous = current;
    offset = next;
  }
  return offset;
}

std::size_t LastCharacterStart(std::string_view text) {
  std::size_t start = 0;
  // Walks from the front, since a boundary depends on what precedes it. "ab" gives 1.
  for (std::size_t end = CharacterEnd(text, 0); end < text.size(); end = CharacterEnd(text, end))
    start = end;
  return start;
}

}  // namespace Quorvale
