/*
 * Turns corners in a surface's own units into screen quads for the overlay. Rectangles and letters
 * all end in Quad, which applies the surface's alpha and clip. Letters first look up their glyph
 * in the atlas, which may rasterise it; flushing the atlas is left to the caller.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Overlay.h"
#include "engine/ui/GlyphAtlas.h"

namespace Quorvale {
namespace {

// Larger letters are magnified rather than allowed to fill the atlas.
constexpr int kMostPixelsPerEm = 192;

}  // namespace

void Painter::Quad(const Surface& surface, const Texture* texture, Color color,
                   const std::array<Corner, 4>& corners) {
  color.a *= surface.alpha;
  std::array<OverlayVertex, 4> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = {surface.ToScreen(corners[i].local),
                   texture != nullptr ? corners[i].uv : GlyphAtlas::WhiteUv(), color};
  }
  overlay_.Add(texture != nullptr ? texture : &atlas_.Sheet(), vertices, surface.clip);
}

void Painter::Rectangle(const Surface& surface, const Texture* texture, Color color, Corner from,
                        Corner to) {
  // Goes round the outline rather than across it. Letter starts from the top left, so the
  // direction of travel depends on the caller.
  Quad(surface, texture, color,
       {from, Corner{{from.local.x, to.local.y}, {from.uv.x, to.uv.y}}, to,
        Corner{{to.local.x, from.local.y}, {to.uv.x, from.uv.y}}});
}

void Painter::Letter(const Surface& surface, const Glyph& glyph, Vec2 pen, float size,
                     Color color) {
  // Size 20 at 1.5 pixels per unit asks for 30; size 400 at one pixel per unit is held to 192.
  const int pixelsPerEm =
      std::clamp(static_cast<int>(std::lround(size * surface.pixelsPerUnit)), 1, kMostPixelsPerEm);
  const GlyphAtlas::Entry& entry = atlas_.Find(glyph, pixelsPerEm);
  if (entry.size.x == 0) return;

  // A baseline on a whole pixel keeps small text sharp.
  const float baseline = surface.ToScreen({0, pen.y}).y;
  // A baseline at 10.4 moves down 0.4 pixels, converted back to units.
  pen.y += (std::round(baseline) - baseline) / surface.pixelsPerUnit;

  // Uses the size after clamping: 384 units from 192 pixels make each texel 2 units wide.
  const float unitsPerTexel = size / pixelsPerEm;
  const Vec2 topLeft = pen + glyph.offset * size + entry.topLeft * unitsPerTexel;
  Rectangle(surface, &atlas_.Sheet(), color, {topLeft, entry.uvMin},
            {topLeft + Vec2(entry.size.x, -entry.size.y) * unitsPerTexel, entry.uvMax});
}

}  // namespace Quorvale
