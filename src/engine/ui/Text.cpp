/*
 * Finds the size and lines for a label, then paints them. Everything goes through Measure, which
 * shapes again only if text, font or tracking changed but wraps on each call. The paragraph thus
 * holds the lines of the latest measurement, and PaintLines needs that to be the one at its own
 * font size.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/scene/Description.h"
#include "engine/ui/Painter.h"

namespace Quorvale {
namespace {

constexpr float kShrinkStep = 0.94F;
constexpr Vec2 kShadowOffset{0.04F, -0.05F};  // In ems.

}  // namespace

QUORVALE_COMPONENT(Text);

void Text::Describe(Description<Text>& type) {
  Graphic::Describe(type);
  type.Field("text", &Text::text);
  type.Field("font", &Text::font);
  type.Field("size", &Text::size);
  type.Field("minSize", &Text::minSize);
  type.Field("align", &Text::align);
  type.Field("wrap", &Text::wrap);
  type.Field("lineHeight", &Text::lineHeight);
  type.Field("tracking", &Text::tracking);
  type.Field("shadow", &Text::shadow);
}

Vec2 Text::Measure(float fontSize, float maxWidth) {
  if (!font) font = LoadAsset<Font>("typewriter");
  // Shaped lengths are in ems, so a new size alone needs no shaping.
  if (paragraph_.Source() != text || shapedFont_ != font.get() || shapedTracking_ != tracking) {
    const std::array<const Font*, 3> fonts{font.get(), LoadAsset<Font>("sans").get(),
                                           LoadAsset<Font>("devanagari").get()};
    paragraph_.Shape(text, fonts, tracking);
    shapedFont_ = font.get();
    shapedTracking_ = tracking;
  }
  // A width of 300 at size 20 is 15 ems. Without wrapping, only line feeds break.
  paragraph_.Wrap(wrap ? maxWidth / fontSize : kInfinity);
  return Vec2(paragraph_.Width(), paragraph_.Lines().size() * lineHeight) * fontSize;
}

Vec2 Text::PreferredSize(float maxWidth) {
  Vec2 best = Measure(size, maxWidth);
  // Narrowed until another line would be needed, so that the last is not left with one word.
  while (paragraph_.Lines().size() > 1) {
    // Each try is one em narrower than the widest line so far. A rejected try leaves its own lines
    // in the paragraph, so they may not match the size returned.
    const Vec2 narrower = Measure(size, best.x - size);
    if (narrower.y > best.y || narrower.x >= best.x) break;
    best = narrower;
  }
  return best;
}

float Text::FittedSize(Vec2 room) {
  // From 20 the sizes run 20, 18.8, 17.67 and so on, down to minSize, where the text is accepted
  // even if it overflows. A minSize of zero turns shrinking off.
  for (float fontSize = size;; fontSize = std::max(minSize, fontSize * kShrinkStep)) {
    const Vec2 taken = Measure(fontSize, room.x);
    const bool fits = taken.x <= room.x + 1 && taken.y <= room.y + 1;
    if (fits || minSize <= 0 || fontSize <= minSize) return fontSize;
  }
}

void Text::Paint(Painter& painter, const Surface& surface) {
  if (text.empty() || color.a <= 0) return;
  const float fontSize = FittedSize(surface.Size());
  if (shadow.a > 0) {
    // Painted first to lie behind the text, and faded along with it.
    PaintLines(painter, surface, fontSize, kShadowOffset, Color(Vec3(shadow), shadow.a * color.a));
  }
  PaintLines(painter, surface, fontSize, {}, color);
}

void Text::PaintLines(Painter& painter, const Surface& surface, float fontSize, Vec2 offset,
                      Color ink) {
  const Vec2 alignment = AnchorFraction(align);
  const Vec2 origin = surface.At(alignment) + offset * fontSize;
  // Three lines of 1.2 are 3.6 ems tall: the top is 3.6 above the origin when aligned to the
  // bottom, 1.8 when centred and 0 at the top.
  const float top = paragraph_.Lines().size() * lineHeight * (1 - alignment.y);
  // Half a line down is the line's centre; taking off Middle puts the letters' visual middle there
  // instead of the baseline.
  Vec2 pen(0, top - lineHeight / 2 - font->Middle());  // In ems.
  for (const Paragraph::Line& line : paragraph_.Lines()) {
    // Shifts each line by its own width: none for left, half for centre, all for right.
    pen.x = -line.width * alignment.x;
    for (const Glyph& glyph : line.glyphs) {
      painter.Letter(surface, glyph, origin + pen * fontSize, fontSize, ink);
      pen.x += glyph.advance;
    }
    pen.y -= lineHeight;
  }
}

// Remembers the room and size before Fit overwrites both, so it must be made while the label still
// has its original ones.
ParagraphFit::ParagraphFit(Text& label)
    : room_(label.Object().Get<RectTransform>()->size), size_(label.size) {}

void ParagraphFit::Fit(Text& label, std::string text) const {
  RectTransform& box = *label.Object().Get<RectTransform>();
  label.text = std::move(text);
  // Fitting never goes above the label's size, so without this reset one long text would keep
  // later ones small.
  label.size = size_;
  label.size = label.FittedSize(room_);
  box.size = label.PreferredSize(room_.x) + Vec2(1, 0);  // Lest it break otherwise.
}

}  // namespace Quorvale
