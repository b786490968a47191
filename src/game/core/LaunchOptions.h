// What the command line and the configuration file ask of the game.
#pragma once

#include <string>

#include "engine/scene/System.h"

namespace Quorvale {

struct LaunchOptions : System {
  bool touch = false;    // The touch scheme rather than keyboard and mouse.
  bool testing = false;  // Offers the developers' console and switches.
};

}  // namespace Quorvale
