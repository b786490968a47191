// What the player asked for when starting the program.
#pragma once

#include <string>
#include <variant>

#include "engine/platform/Window.h"
#include "game/core/SceneNames.h"

namespace Quorvale {

struct CommandLine {
  // Gives the exit code instead if the arguments have been answered or refused on the terminal.
  static std::variant<CommandLine, int> Parse(int argc, char** argv);

  Window::Options window{.title = "Quorvale"};
  std::string scene = kHomeScene;
  std::string configFile;
  bool touch = false;
  bool testing = false;
  bool gizmos = false;
};

}  // namespace Quorvale
