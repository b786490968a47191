/*
 * Sets up the default options, lets the command line override them, then plans the jobs and bakes
 * them, with the outcome as the exit status.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "bake/jobs/Baker.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
  using namespace Quorvale;

  // These values must be in place before parsing, because an option that is not given leaves its
  // field as it stands. `hardware_concurrency` may return 0, hence the floor of one thread.
  Bake::BakeOptions options{.projectFolder = ProjectFolder(),
                            .contentFolder = BakedContentFolder(),
                            .cacheFolder = ProjectFolder() + "/build/bake-cache",
                            .threads = std::max<int>(1, std::thread::hardware_concurrency())};
  CLI::App command("Turns the recipes in content/ into models, textures, sounds and films.");
  command.add_option("prefix", options.prefixes, "Bake only the jobs whose names begin so");
  command.add_option("--cache", options.cacheFolder, "Where finished results are kept")
      ->envname("QUORVALE_BAKE_CACHE");
  command.add_option("--threads", options.threads, "Jobs at a time")->check(CLI::PositiveNumber);
  command.add_flag("--reuse-slow", options.reuseSlow,
                   "Take the newest result of a slow job that is not named, even if out of date");
  command.add_flag("--quiet", options.quiet, "Report only failures");
  // This macro returns from `main` by itself, after a bad argument as well as after `--help`.
  CLI11_PARSE(command, argc, argv);

  try {
    return Bake::BakeAll(Bake::Planner::PlanAll(), options) ? 0 : 1;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}
