/*
 * Registers the fields that graphics share, for derived types to describe first.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Description.h"

namespace Quorvale {

void Graphic::Describe(Description<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Quorvale
