/*
 * Runs one named route from the command line, without a window. The options set up a Harness, a
 * Playthrough is built around it, and the route's function plays through that. The exit code is 0
 * when the route returns and 1 when it throws a standard exception.
 */
#include <map>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "playtest/Routes.h"

int main(int argc, char** argv) {
  using namespace Quorvale;

  // The same table checks the argument and finds the function, so the later lookup cannot miss.
  const std::map<std::string, void (*)(Playthrough&, int)> routes = {{"story", Routes::Story},
                                                                     {"resume", Routes::Resume},
                                                                     {"caught", Routes::Caught},
                                                                     {"kit", Routes::Kit},
                                                                     {"wander", Routes::Wander}};
  std::string route;
  std::string shots;
  int character = 0;
  int framesPerSecond = 30;
  std::vector<float> screen{1280, 720};
  Harness::Options options;

  CLI::App command("Plays the real scenes through keys, mouse and fingers, with no window.");
  command.add_option("route", route)->required()->check(CLI::IsMember(routes));
  command.add_option("--seed", options.seed, "Of the game's random numbers");
  command.add_option("--character", character, "0 is Ravik, 1 Velko")->check(CLI::Range(0, 1));
  command.add_flag("--touch", options.touch, "Play by touch");
  command.add_option("--fps", framesPerSecond, "Frames to a second")->check(CLI::Range(10, 500));
  command.add_option("--shots", shots, "Save a PNG in this folder at each beat of the story");
  // The comma splits 2400,1080 into two values, and exactly two are required, so both indexes used
  // below exist.
  command.add_option("--screen", screen, "Width and height, such as 2400,1080")
      ->expected(2)
      ->delimiter(',');
  // Returns from main on a bad argument or a call for help, before any game is built.
  CLI11_PARSE(command, argc, argv);
  // Has to follow the parsing. A rate of 30 gives frames of about 0.033 seconds, and the lower
  // limit of 10 rules out a division by zero.
  options.frameTime = 1 / static_cast<float>(framesPerSecond);

  Harness game(options);
  game.input.FeedScreenSize({screen[0], screen[1]});
  Service<Preferences>().Open(Service<Device>().dataFolder + "/preferences.json");
  Playthrough play(game, shots);
  try {
    routes.at(route)(play, character);
    fmt::print("The route '{}' ended as it should.\n", route);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The route '{}' stuck: {}\n", route, failure.what());
    // With a folder for shots, this also pictures the place where the route stopped.
    play.Beat("stuck");
    return 1;
  }
}
