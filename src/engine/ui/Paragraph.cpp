/*
 * Shapes text in runs of one font, then breaks the glyphs into lines. Shape must come before Wrap,
 * and it drops the old lines because they are spans into the glyphs it replaces. Wrap can be
 * repeated at other widths without shaping again.
 */
#include "engine/ui/Paragraph.h"

#include "engine/ui/Characters.h"

namespace Quorvale {
namespace {

// Text measured and then wrapped to that very width must not break over a rounding error.
constexpr float kSlack = 0.001F;

// Falls back to the first font if none has the character, so the list must not be empty.
const Font* FontFor(char32_t codePoint, std::span<const Font* const> fonts) {
  for (const Font* font : fonts) {
    if (font->Has(codePoint)) return font;
  }
  return fonts.front();
}

bool IsDevanagari(char32_t codePoint) { return codePoint >= 0x0900 && codePoint <= 0x097F; }

bool IsBlank(char byte) { return byte == ' ' || byte == '\n'; }

}  // namespace

void Paragraph::Shape(std::string_view text, std::span<const Font* const> fonts, float tracking) {
  text_ = text;
  glyphs_.clear();
  lines_.clear();

  const Font* runFont = nullptr;
  std::size_t runStart = 0;
  bool inDevanagari = false;
  for (std::size_t at = 0; at < text.size(); at = CharacterEnd(text, at)) {
    std::size_t next = at;
    const char32_t codePoint = NextCodePoint(text, next);
    // Spaces and stops stay with the Hindi they follow, or it would get typewriter spacing.
    const bool continues = inDevanagari && codePoint < '0' && runFont->Has(codePoint);
    inDevanagari = continues || IsDevanagari(codePoint);
    const Font* font = continues ? runFont : FontFor(codePoint, fonts);
    // A run is shaped when the font changes, so that neighbours in one font are shaped together.
    if (font == runFont) continue;
    if (runFont != nullptr) runFont->Shape(text, runStart, at, glyphs_);
    runFont = font;
    runStart = at;
  }
  if (runFont != nullptr) runFont->Shape(text, runStart, text.size(), glyphs_);

  for (Glyph& glyph : glyphs_) {
    // A byte below 0x80 is a whole ASCII character; those starting any higher get no tracking.
    const bool ascii = static_cast<unsigned char>(text[glyph.cluster]) < 0x80;
    if (ascii) glyph.advance += tracking;
  }
}

// Returns the index after the line's last glyph, counting the space or line feed that ends it.
// With advances of 0.5 and a width of 2, "ab cd" overflows at d and breaks after the space, at 3.
std::size_t Paragraph::LineEnd(std::size_t begin, float maxWidth) const {
  std::size_t afterSpace = begin;
  std::size_t character = begin;
  float width = 0;
  for (std::size_t i = begin; i < glyphs_.size(); ++i) {
    if (FirstByte(i) == '\n') return i + 1;
    // Marks the first glyph of the current cluster, so that a break never splits one.
    if (glyphs_[i].cluster != glyphs_[character].cluster) character = i;
    width += glyphs_[i].advance;
    if (FirstByte(i) == ' ') {
      afterSpace = i + 1;
    } else if (width > maxWidth + kSlack && character > begin) {
      // The first character stays however wide it is, so each call moves on and Wrap ends.
      return afterSpace > begin ? afterSpace : character;
    }
  }
  return glyphs_.size();
}

void Paragraph::Wrap(float maxWidth) {
  lines_.clear();
  for (std::size_t begin = 0; begin < glyphs_.size();) {
    const std::size_t next = LineEnd(begin, maxWidth);
    // Blanks at the end are trimmed from the line but still skipped, so a lone line feed makes an
    // empty line.
    std::size_t end = next;
    while (end > begin && IsBlank(FirstByte(end - 1))) --end;

    Line line{.glyphs = std::span(glyphs_).subspan(begin, end - begin)};
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    lines_.push_back(line);
    begin = next;
  }
}

float Paragraph::Width() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return width;
}

}  // namespace Quorvale
