// One texture that holds every glyph in use, each at the size at which it is drawn.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace Quorvale {

class GlyphAtlas {
 public:
  struct Entry {
    Vec2 topLeft;  // From the pen, in texels, y up.
    Vec2 size;     // Zero for a blank glyph, or one there was no room for.
    Vec2 uvMin;
    Vec2 uvMax;
  };

  GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;  // Its texture reads the sheet here.
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Entry& Find(const Glyph& glyph, int pixelsPerEm);
  const Texture& Sheet() const { return texture_; }
  // A place on the sheet that is plain white, so that plain quads share a draw call with text.
  static Vec2 WhiteUv();

  // Passes new glyphs on to the texture.
  void Flush();
  // Starts afresh if a glyph has found no room, and says so. Quads that point into the old sheet
  // must be drawn already or painted again.
  bool ClearIfFull();

 private:
  void Clear();
  Entry Insert(const GlyphBitmap& glyph);

  Bitmap pixels_;
  Texture texture_;
  std::map<std::tuple<const Font*, std::uint32_t, int>, Entry> entries_;
  IVec2 cursor_;
  int rowHeight_ = 0;
  bool changed_ = false;
  bool full_ = false;
};

}  // namespace Quorvale
