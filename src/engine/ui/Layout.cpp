/*
 * Both components write to RectTransforms in Arrange: one places children and may set its own
 * height, the other sizes its own rectangle from text.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Description.h"
#include "engine/ui/Text.h"

namespace Quorvale {

QUORVALE_COMPONENT(VerticalLayout);
QUORVALE_COMPONENT(FitToText);

void VerticalLayout::Describe(Description<VerticalLayout>& type) {
  type.Field("spacing", &VerticalLayout::spacing);
  type.Field("padding", &VerticalLayout::padding);
  type.Field("fitHeight", &VerticalLayout::fitHeight);
}

void VerticalLayout::Arrange() {
  float top = padding;
  float bottom = padding;
  for (const auto& child : Object().Children()) {
    auto* rect = child->Get<RectTransform>();
    if (rect == nullptr || !child->ActiveSelf() || child->Doomed()) continue;
    // Set before Pivot is read, as an unset pivot follows the anchors. With pivot 1 the position
    // is the child's top; with 0.5 and height 40 it lies 20 lower.
    rect->anchorMin.y = rect->anchorMax.y = 1;
    rect->position.y = -top - rect->size.y * (1 - rect->Pivot().y);
    // Kept apart from top so that no spacing follows the last child.
    bottom = top + rect->size.y;
    top = bottom + spacing;
  }
  if (auto* own = Object().Get<RectTransform>(); own != nullptr && fitHeight) {
    own->size.y = bottom + padding;
  }
}

void FitToText::Describe(Description<FitToText>& type) {
  type.Field("padding", &FitToText::padding);
  type.Field("minSize", &FitToText::minSize);
  type.Field("maxWidth", &FitToText::maxWidth);
}

void FitToText::Arrange() {
  auto* rect = Object().Get<RectTransform>();
  auto* label = Object().GetInChildren<Text>();
  if (rect == nullptr || label == nullptr) return;
  // Padding comes off the width before wrapping and goes back on after.
  rect->size = glm::max(minSize, label->PreferredSize(maxWidth - padding.x) + padding);
}

}  // namespace Quorvale
