/*
 * Turns named anchors into fractions of the parent's rectangle, and converts between screen pixels
 * and positions. The conversions keep no result here: each asks Surface::Of again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Description.h"
#include "engine/ui/CanvasElement.h"

namespace Quorvale {
namespace {

// Left, bottom, right and top.
Vec4 AnchorSpan(Anchor anchor) {
  switch (anchor) {
    case Anchor::Fill:
      return {0, 0, 1, 1};
    case Anchor::FillTop:
      return {0, 1, 1, 1};
    case Anchor::FillBottom:
      return {0, 0, 1, 0};
    case Anchor::FillLeft:
      return {0, 0, 0, 1};
    case Anchor::FillRight:
      return {1, 0, 1, 1};
    default: {
      // Relies on the enum's order, three to a row from the bottom left: TopRight is 8, so row 2
      // and column 2, which halve to (1, 1).
      const auto [row, column] = std::div(static_cast<int>(anchor), 3);
      return Vec4(column, row, column, row) / 2.0F;
    }
  }
}

}  // namespace

Vec2 AnchorFraction(Anchor anchor) {
  const Vec4 span = AnchorSpan(anchor);
  return Vec2(span.x + span.z, span.y + span.w) / 2.0F;
}

QUORVALE_COMPONENT(RectTransform);

void RectTransform::Describe(Description<RectTransform>& type) {
  type.Property("anchor", &RectTransform::SetAnchor);
  type.Field("anchorMin", &RectTransform::anchorMin);
  type.Field("anchorMax", &RectTransform::anchorMax);
  type.Field("pivot", &RectTransform::pivot);
  type.Field("position", &RectTransform::position);
  type.Field("size", &RectTransform::size);
}

// A point anchor makes both ends equal, so that size is the whole size; a Fill one leaves a span
// that size adds to.
void RectTransform::SetAnchor(Anchor anchor) {
  const Vec4 span = AnchorSpan(anchor);
  anchorMin = {span.x, span.y};
  anchorMax = {span.z, span.w};
}

Vec2 RectTransform::ScreenPosition() const { return Surface::Of(Object()).ToScreen({}); }

Vec2 RectTransform::PositionAt(Vec2 screen) const {
  // The object must have a parent.
  const Surface parent = Surface::Of(*Object().Parent());
  // With the pixel at (30, 10) in the parent and the anchor point at (50, 0), the position is
  // (-20, 10).
  return parent.ToLocal(screen) - parent.At(AnchorPoint());
}

// Differs from ScreenPosition when the pivot is off centre.
Vec2 RectTransform::ScreenCenter() const {
  const Surface surface = Surface::Of(Object());
  return surface.ToScreen(surface.At(Vec2(0.5F)));
}

float RectTransform::PixelsPerUnit() const { return Surface::Of(Object()).pixelsPerUnit; }

}  // namespace Quorvale
