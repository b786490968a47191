// A texture, or with none a plain colour, over an object's rectangle.
#pragma once

#include "engine/ui/Graphic.h"

namespace Quorvale {

class Texture;

class Image : public Graphic {
 public:
  enum class Aspect { Stretch, Contain, Cover };
  // From the left, from the bottom, or clockwise from the top.
  enum class FillMethod { Horizontal, Vertical, Radial };

  static void Describe(Description<Image>& type);
  void Paint(Painter& painter, const Surface& surface) override;

  Asset<Texture> sprite;
  Aspect aspect = Aspect::Stretch;
  float border = 0;  // This many texels along each edge keep their size: a nine-slice.
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;

 private:
  void PaintSliced(Painter& painter, const Surface& surface) const;
  void PaintRadial(Painter& painter, const Surface& surface) const;
};

}  // namespace Quorvale
