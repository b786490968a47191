// Where an object lies on its canvas: anchored to its parent's rectangle, so that it stays right at
// any window size. Rotation and scale are the object's own. An object without one fills its parent.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Quorvale {

// clang-format off
enum class Anchor {
  BottomLeft, Bottom, BottomRight,
  Left,       Center, Right,
  TopLeft,    Top,    TopRight,
  Fill, FillTop, FillBottom, FillLeft, FillRight,
};
// clang-format on

// The middle of an anchor, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AnchorFraction(Anchor anchor);

class RectTransform : public Component {
 public:
  static void Describe(Description<RectTransform>& type);

  void SetAnchor(Anchor anchor);
  Vec2 Pivot() const { return pivot.value_or((anchorMin + anchorMax) / 2.0F); }
  // The point of the parent that `position` is measured from, as a fraction.
  Vec2 AnchorPoint() const { return glm::mix(anchorMin, anchorMax, Pivot()); }

  // Of the pivot, in pixels from the bottom left corner.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 screen) { position = PositionAt(screen); }
  // The `position` that would put the pivot on a pixel.
  Vec2 PositionAt(Vec2 screen) const;
  Vec2 ScreenCenter() const;
  float PixelsPerUnit() const;

  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  std::optional<Vec2> pivot;  // Follows the anchor unless set.
  Vec2 position;
  Vec2 size;  // Added to the span between the anchors.
};

}  // namespace Quorvale
