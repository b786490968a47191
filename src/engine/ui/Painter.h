// Turns what the graphics paint on their surfaces into the renderer's quads.
#pragma once

#include <array>

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class GlyphAtlas;
class Overlay;
class Texture;
struct Glyph;

class Painter {
 public:
  struct Corner {
    Vec2 local;
    Vec2 uv;
  };

  Painter(Overlay& overlay, GlyphAtlas& atlas) : overlay_(overlay), atlas_(atlas) {}

  void Quad(const Surface& surface, const Texture* texture, Color color,
            const std::array<Corner, 4>& corners);
  void Rectangle(const Surface& surface, const Texture* texture, Color color, Corner from,
                 Corner to);
  // With the pen on the baseline, and `size` units to the em.
  void Letter(const Surface& surface, const Glyph& glyph, Vec2 pen, float size, Color color);

 private:
  Overlay& overlay_;
  GlyphAtlas& atlas_;
};

}  // namespace Quorvale
