// A text label. What its font lacks is set in the plain face or the Devanagari one. With the
// icon font, the text is an icon's name.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Paragraph.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale {

class Text : public Graphic {
 public:
  static void Describe(Description<Text>& type);
  void Paint(Painter& painter, const Surface& surface) override;

  // The room that the text takes at full size, when wrapped into even lines of at most a width.
  Vec2 PreferredSize(float maxWidth = kInfinity);
  // The size at which it is drawn in a rectangle.
  float FittedSize(Vec2 room);

  std::string text;
  Asset<Font> font;  // The typewriter face unless set.
  float size = 36;
  float minSize = 0;  // If set, text too long for its rectangle shrinks as far as this.
  Anchor align = Anchor::Center;
  bool wrap = true;
  float lineHeight = 1.35F;  // In ems, as is the tracking.
  float tracking = 0;
  Color shadow{0};

 private:
  Vec2 Measure(float fontSize, float maxWidth);
  void PaintLines(Painter& painter, const Surface& surface, float fontSize, Vec2 offset, Color ink);

  Paragraph paragraph_;
  const Font* shapedFont_ = nullptr;
  float shapedTracking_ = 0;
};

// A label's box and type size as they were laid out, into which each new paragraph is fitted: as
// large as the box allows, down to the label's minSize, with the box then shrunk about its middle
// to the whole paragraph in even lines. Typing it out then starts where the paragraph will sit,
// and its last line is not one word.
class ParagraphFit {
 public:
  explicit ParagraphFit(Text& label);
  void Fit(Text& label, std::string text) const;

 private:
  Vec2 room_;
  float size_;
};

}  // namespace Quorvale
