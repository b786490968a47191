// Rectangles that take their size or place from their contents.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Quorvale {

class Text;

// Stacks the active children from the top down.
class VerticalLayout : public CanvasElement {
 public:
  static void Describe(Description<VerticalLayout>& type);
  void Arrange() override;

  float spacing = 0;
  float padding = 0;
  bool fitHeight = false;  // Makes its own rectangle just tall enough.
};

// Sizes its rectangle to the first label in or below it, so that a backing hugs its text. The label
// should fill the rectangle less the padding.
class FitToText : public CanvasElement {
 public:
  static void Describe(Description<FitToText>& type);
  void Arrange() override;

  Vec2 padding;  // Both sides together.
  Vec2 minSize;
  float maxWidth = kInfinity;
};

}  // namespace Quorvale
