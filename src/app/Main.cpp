/*
 * Starts the program and runs its main loop. Parsed arguments go to Play, which checks the scene
 * and configuration, opens the window, creates the world, fills the shared services and loads the
 * first scene. Each pass of the loop then steps the world by the time since the last pass,
 * presents the previous picture if it is still waiting, and draws the next one.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/core/Configuration.h"
#include "game/core/LaunchOptions.h"
#include "game/frontend/SettingGroups.h"

namespace Quorvale {
namespace {

using Seconds = std::chrono::duration<float>;

// After a stall the game slows down rather than leaps.
constexpr Seconds kLongestFrame{0.25F};

void SetUpServices(const CommandLine& line, const Window& window) {
  auto& device = Service<Device>();
  window.DescribeGraphics(device);
  device.dataFolder = Window::UserFolder("Quorvale");

  auto& preferences = Service<Preferences>();
  if (device.dataFolder.empty()) {
    Log::Warning("There is no folder for preferences, so nothing will be remembered");
  } else {
    // Opened before anything below uses the preferences, such as the missing sound levels.
    preferences.Open(device.dataFolder + "/preferences.json");
  }
  Service<Input>().OnFocusLost.Add(&preferences, &Preferences::Save);
  Service<Input>().FeedScreenSize(window.Size());

  Service<LaunchOptions>().touch = line.touch;
  Service<LaunchOptions>().testing = line.testing;
  Service<Renderer>().drawsGizmos = line.gizmos;
  Service<Audio>().OpenDevice();
  AudioSettingUIDS::StoreMissingLevels();  // The home scene would, but --scene may pass it by.
}

void Play(const CommandLine& line) {
  // What can be refused without a window is refused before one opens.
  ContentPath("scenes/" + line.scene + ".yaml");
  // Read into a local so that a bad file is refused early; it reaches the service only once the
  // world exists.
  Configuration configuration;
  if (!line.configFile.empty()) configuration.Read(Data::Load(line.configFile));

  Window window(line.window);
  World world(std::random_device{}());
  Service<Configuration>() = configuration;
  SetUpServices(line, window);
  // Comes after the services are set up, so that the scene's components find the preferences,
  // screen size and launch options in place.
  world.LoadSceneNow(line.scene);

  const Device& device = Service<Device>();
  Renderer& renderer = Service<Renderer>();
  auto frameStart = std::chrono::steady_clock::now();
  bool shown = true;  // The last frame drawn.
  while (window.PumpEvents(Service<Input>()) && !device.quitRequested) {
    // The measured time runs from start to start, so it includes any sleep at the end of the last
    // pass.
    const auto previousStart = std::exchange(frameStart, std::chrono::steady_clock::now());
    // A stall of two seconds moves the game on by only 0.25.
    world.Step(std::min<Seconds>(frameStart - previousStart, kLongestFrame).count());
    // While the last frame is finished and shown.
    renderer.Start();
    if (!std::exchange(shown, true)) window.Present();
    renderer.Draw(window.Size().x, window.Size().y);
    shown = false;
    if (device.targetFrameRate > 0) {
      // Counted from the start of the frame, so work already done shortens the wait: at a target
      // of 50 the next frame is due 20 ms after this one began.
      const auto next =
          frameStart + std::chrono::nanoseconds(std::nano::den) / device.targetFrameRate;
      // A late frame is left unshown here and presented in the next pass, after the world's step
      // and the renderer's start.
      if (std::chrono::steady_clock::now() >= next) continue;
      window.Present();  // Rather than wait with it.
      shown = true;
      std::this_thread::sleep_until(next);
    }
  }
}

}  // namespace
}  // namespace Quorvale

int main(int argc, char** argv) {
  using namespace Quorvale;

  const auto parsed = CommandLine::Parse(argc, argv);
  // Help, version and refused arguments end here, before any window or world is made.
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  try {
    Play(std::get<CommandLine>(parsed));
    return 0;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}
