/*
 * Packs rasterised glyphs into one square bitmap, row after row, and remembers where each went by
 * font, glyph and pixel size. A miss rasterises and packs at once, but the texture hears of new
 * texels at the next Flush. A glyph without room is remembered as an empty entry until ClearIfFull
 * wipes sheet and entries together.
 */
#include "engine/ui/GlyphAtlas.h"

#include <utility>

namespace Quorvale {
namespace {

constexpr int kSide = 1024;
constexpr int kMargin = 1;  // Clear texels round each glyph, so that filtering fades its edge out.
constexpr int kWhiteSide = 4;
constexpr Rgba8 kClear{.a = 0};

}  // namespace

// The texture reads the sheet itself rather than keeping a copy.
GlyphAtlas::GlyphAtlas()
    : pixels_(kSide, kSide), texture_(IVec2(kSide), [this]() -> const Bitmap& { return pixels_; }) {
  Clear();
}

Vec2 GlyphAtlas::WhiteUv() { return Vec2(kWhiteSide / 2.0F / kSide); }

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, int pixelsPerEm) {
  // Entries are map nodes, so a returned reference outlives later insertions, though not Clear.
  const auto [place, isNew] = entries_.try_emplace({glyph.font, glyph.id, pixelsPerEm});
  if (isNew) place->second = Insert(glyph.font->Rasterize(glyph.id, pixelsPerEm));
  return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& glyph) {
  if (glyph.size.x == 0) return {};
  const IVec2 size = glyph.size + 2 * kMargin;
  // Starts a row past the tallest glyph of this one: at x 1000, a glyph 30 wide moves to x 0.
  if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (cursor_.x + size.x > kSide || cursor_.y + size.y > kSide) {
    full_ = true;
    return {};
  }
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      pixels_.At(cursor_.x + kMargin + x, cursor_.y + kMargin + y).a =
          glyph.coverage[y * glyph.stride + x];
    }
  }
  // The margin belongs to the quad, so its corner moves out by as much; y is up here.
  const Entry entry{.topLeft = glyph.topLeft + IVec2(-kMargin, kMargin),
                    .size = size,
                    .uvMin = Vec2(cursor_) / Vec2(kSide),
                    .uvMax = Vec2(cursor_ + size) / Vec2(kSide)};
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  changed_ = true;
  return entry;
}

void GlyphAtlas::Flush() {
  if (std::exchange(changed_, false)) texture_.Changed();
}

bool GlyphAtlas::ClearIfFull() {
  if (!std::exchange(full_, false)) return false;
  Clear();
  return true;
}

void GlyphAtlas::Clear() {
  std::ranges::fill(pixels_.pixels, kClear);
  pixels_.Paste(Bitmap(kWhiteSide, kWhiteSide), 0, 0);
  entries_.clear();
  // The first row shares its height with the white patch, which must not be overwritten.
  cursor_ = {kWhiteSide + kMargin, 0};
  rowHeight_ = kWhiteSide + kMargin;
  changed_ = true;
}

}  // namespace Quorvale
