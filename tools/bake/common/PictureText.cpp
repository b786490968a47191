/*
 * Shapes the text into lines of glyphs measured at size 1, settles on a whole pixel size, then
 * walks a pen along each line and blends every glyph's coverage into the picture.
 */
#include <array>
#include <map>

#include "bake/common/Picture.h"
#include "engine/ui/Paragraph.h"

namespace Quorvale::Bake {
namespace {

// A font rasterises into a buffer of its own, so threads cannot share one.
const Font* ThreadFont(const std::string& name) {
  // Each thread loads a font once by name and keeps it until the thread ends, so the plain pointer
  // returned stays good for that long.
  thread_local std::map<std::string, std::shared_ptr<Font>> fonts;
  std::shared_ptr<Font>& font = fonts[name];
  if (!font) font = Font::Load(name);
  return font.get();
}

}  // namespace

void Picture::Text(std::string_view text, Vec2 position, const Lettering& lettering) {
  const std::array fonts{ThreadFont(lettering.font), ThreadFont("devanagari")};
  Paragraph paragraph;
  paragraph.Shape(text, fonts);
  paragraph.Wrap(kInfinity);

  float size = lettering.size;
  if (lettering.maxWidth > 0) size = std::min(size, lettering.maxWidth / paragraph.Width());
  // Rasterize takes a whole size, and the pen must advance by the same one. Rounding down also
  // keeps within the limit.
  size = std::floor(size);

  constexpr float kLineSpacing = 1.35F;
  Vec2 pen = position + Vec2(0, fonts[0]->Middle() * size);
  for (const Paragraph::Line& line : paragraph.Lines()) {
    pen.x = position.x - line.width * size * lettering.align;
    for (const Glyph& glyph : line.glyphs) {
      const GlyphBitmap bitmap = glyph.font->Rasterize(glyph.id, static_cast<int>(size));
      // Glyph offsets point up and picture rows run down, hence the flipped y.
      const IVec2 corner(
          glm::round(pen + (glyph.offset * size + Vec2(bitmap.topLeft)) * Vec2(1, -1)));
      for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
          Blend(corner.x + x, corner.y + y, lettering.color,
                bitmap.coverage[y * bitmap.stride + x] / 255.0F);
        }
      }
      pen.x += glyph.advance * size;
    }
    pen.y += kLineSpacing * size;
  }
}

}  // namespace Quorvale::Bake
