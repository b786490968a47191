// Text shaped into glyphs and broken into lines. All lengths are in ems.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace Quorvale {

class Paragraph {
 public:
  struct Line {
    std::span<const Glyph> glyphs;
    float width = 0;  // Without the spaces at its end.
  };

  // Each character is set in the first of the fonts that has it. `tracking` spaces out the letters
  // of scripts whose letters do not join.
  void Shape(std::string_view text, std::span<const Font* const> fonts, float tracking = 0);

  // Breaks at line feeds, at spaces where a line would be too long, and between characters where a
  // single word would be.
  void Wrap(float maxWidth);

  const std::string& Source() const { return text_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const;

 private:
  char FirstByte(std::size_t glyph) const { return text_[glyphs_[glyph].cluster]; }
  std::size_t LineEnd(std::size_t begin, float maxWidth) const;

  std::string text_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace Quorvale
