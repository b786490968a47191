// The human head and what grows on it. Its frame has the origin between the ears at eye level; an
// adult's crown is 11 cm above that and the face 9 cm ahead.
#pragma once

#include "bake/figures/clay/Figure.h"

namespace Quorvale::Bake {

struct Face {
  Vec3 Eye() const { return {3.15F, 0, 8.35F - 0.5F * gaunt - eye}; }
  // The height of the line between the lips, which rises towards the corners of a grin.
  float MouthLine(float x) const { return -6.8F * length + 0.09F * grin * x * x; }

  float length = 1;  // Of the face below the eyes: children's are short.
  float jaw = 1;
  float gaunt = 0.3F;
  float brow = 1;
  float frown = 0;  // Above 0 the brows and lids slope in anger, below it in sorrow.
  float nose = 1;   // 0 leaves the bare opening of a skull.
  float eye = 1.2F;
  float lidsApart = 0.5F;
  float neck = 4.9F;
  float maw =
      0;  // Above 0 there are no lips, and this is half the height of the gap that bares the teeth.
  float grin = 0;
};

struct EyeLook {
  Vec3 white{0.75F, 0.72F, 0.66F};
  Vec3 iris{0.2F, 0.12F, 0.06F};
  float irisRadius = 0.56F;
  float pupilRadius = 0.24F;
  float bloodshot = 0.1F;
  bool glows = false;
};

// The head with its neck, hinged at the jaw.
Piece Head(const Face& face, const Frame& frame, Paint paint);
Piece Eyes(const Face& face, const Frame& frame, const EyeLook& look);
// Both rows, for a face with a maw. A `point` of 1 makes fangs of them.
void AddTeeth(Figure& figure, const Face& face, const Frame& frame, float point);

// Shades the eye sockets, lids, brows and lips, or the raw edge of a maw.
void PaintFeatures(Coat& coat, const Spot& spot, const Face& face, Vec3 sockets, Vec3 lips,
                   Vec3 brows);

}  // namespace Quorvale::Bake
