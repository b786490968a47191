// One typeface: it shapes text into glyphs and rasterises them. It needs no GL context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale {

class Font;

// Lengths are in ems, so that shaped text can be set at any size.
struct Glyph {
  const Font* font = nullptr;
  std::uint32_t id = 0;
  std::uint32_t cluster = 0;  // The byte of the text at which its character starts.
  Vec2 offset{0};
  float advance = 0;
};

// Coverage from 0 to 255, top row first. Valid until its font rasterises again.
struct GlyphBitmap {
  IVec2 size{0};
  IVec2 topLeft{0};  // From the pen, y up.
  int stride = 0;
  const std::uint8_t* coverage = nullptr;
};

class Font {
 public:
  // fonts/NAME.font, lacking what fonts.yaml says it draws wrongly.
  static std::shared_ptr<Font> Load(const std::string& name);

  // A face that draws some characters wrongly can be made to lack them, so that they come from
  // the next face instead.
  explicit Font(const std::string& path, std::u32string_view lacks = {});
  ~Font();

  bool Has(char32_t codePoint) const;

  // Appends the glyphs for bytes `begin` to `end` of the text.
  void Shape(std::string_view text, std::size_t begin, std::size_t end,
             std::vector<Glyph>& glyphs) const;

  GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

  // How far above the baseline the eye takes the middle of a line to be, in ems.
  float Middle() const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::u32string lacks_;
};

}  // namespace Quorvale
