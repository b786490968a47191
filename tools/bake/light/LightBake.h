// Lights a level: its lamps with soft shadows, one bounce, occluded ambient light, and grime.
#pragma once

#include "bake/light/UnlitLevel.h"

namespace Quorvale::Bake {

LevelData BakeLight(const UnlitLevel& level);

}  // namespace Quorvale::Bake
