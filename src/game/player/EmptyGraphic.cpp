/*
 * Registers the graphic as a component; its behaviour is in the header.
 */
#include "game/player/EmptyGraphic.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(EmptyGraphic);

}  // namespace Quorvale
