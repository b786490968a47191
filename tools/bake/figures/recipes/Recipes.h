// The game's creatures. Each is sculpted in the file of its name.
#pragma once

#include "bake/figures/clay/Figure.h"

namespace Quorvale::Bake {

Figure Doctor();
Figure Pari();
Figure Patient();
Figure Doll();
Figure Demon();
Figure Rat();

// The player's right fist, closed round a handle that runs through the origin along +Z, or along
// +Y.
Figure LevelFist();
Figure UprightFist();

// Head and shoulders, with the eyes at the height of the origin.
Figure Ravik();
Figure Velko();

}  // namespace Quorvale::Bake
