/*
 * Turns the program's arguments into a CommandLine, whose own defaults stand for every option left
 * out, or into an exit code when the program should not go on.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"

namespace Quorvale {
namespace {

// The limits hold for width and height separately.
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

}  // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  // Starts from the default size, which stays if --size is absent; "1280x720" is split at the x
  // into 1280 and 720.
  std::pair size(line.window.size.x, line.window.size.y);
  CLI::App app("Quorvale: a night in an abandoned hospital.", "quorvale");
  app.set_version_flag("--version", "Quorvale " + Device().appVersion);
  app.add_option("--scene", line.scene, "The scene to start in")->option_text("NAME");
  app.add_flag("--touch", line.touch, "Touch controls, with the mouse acting as a finger");
  app.add_option("--size", size, "The window's size")
      ->delimiter('x')
      ->check(CLI::Range(kShortestSide, kLongestSide))
      ->option_text("WxH");
  app.add_flag("--fullscreen", line.window.fullscreen, "Fill the screen");
  app.add_option("--config", line.configFile, "A file of web addresses")->option_text("FILE");
  app.add_flag("--gizmos", line.gizmos, "Draw volumes, ranges and routes over the view");
  app.add_flag("--testing", line.testing, "Offer the console and the developers' switches");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // Prints the help, the version or the error; the first two give 0 and an error gives another
    // code.
    return app.exit(outcome);
  }
  line.window.size = {size.first, size.second};
  return line;
}

}  // namespace Quorvale
