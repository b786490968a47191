/*
 * Sets up three marker components that share one described field through their base class.
 */
#include "game/ui/TagClass.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(TagClassA);
QUORVALE_COMPONENT(TagClassB);
QUORVALE_COMPONENT(TagClassC);

void TagClass::Describe(Description<TagClass>& type) { type.Field("value", &TagClass::value); }

}  // namespace Quorvale
