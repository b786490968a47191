/*
 * Runs a World for tests by stepping it with a fixed frame time and feeding the Input service
 * directly. Errors logged meanwhile are gathered by a watcher. The order of the members matters:
 * the world is destroyed first, then the scratch folder and the watcher, and the error list after
 * them, so errors logged while the world shuts down are still caught and reported.
 */
#include "support/Harness.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Bitmap.h"
#include "engine/base/Data.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/core/LaunchOptions.h"

namespace Quorvale {

// mkdtemp writes the unique name over the six X characters in place, so they must stay at the end
// of the path.
ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "quorvale-XXXXXX") {
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Harness::Harness(const Options& options)
    : options_(options),
      watcher_([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors_.emplace_back(message);
      }),
      world(options.seed) {
  Log::SetTerminalLevel(Log::Level::Warning);
  Service<Device>().dataFolder = dataFolder_.Path();
  Service<LaunchOptions>().touch = options.touch;
}

// Reports the first error left over. The callback runs inside a destructor, so an exception that
// leaves it ends the program.
Harness::ErrorList::~ErrorList() {
  if (!empty() && onUnexpectedError) onUnexpectedError(front());
}

std::vector<std::string> Harness::TakeErrors() {
  std::vector<std::string> taken;
  taken.swap(errors_);
  return taken;
}

void Harness::Load(const std::string& scene) { world.LoadSceneNow(scene); }

void Harness::LoadYaml(const std::string& objects, const std::string& sceneName) {
  world.LoadSceneNow(sceneName, Data::Parse(objects, sceneName + ".yaml"));
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step(options_.frameTime);
}

void Harness::RunFor(float seconds) {
  // Rounding keeps 0.1 s at 60 frames a second at 6 steps, even if the float quotient falls just
  // short of 6.
  Step(static_cast<int>(std::lround(seconds / options_.frameTime)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and after the last, so zero seconds still gives
  // it one chance.
  for (float waited = 0; !condition(); waited += options_.frameTime) {
    if (waited >= seconds) return false;
    Step();
  }
  return true;
}

SceneObject& Harness::Find(std::string_view path) { return FindNearest(world.Root(), path); }

void Harness::Tap(Key key) {
  for (const bool down : {true, false}) {
    input.FeedKey(key, down);
    Step();
  }
}

void Harness::TapAt(Vec2 position) { Drag(position, position, 0); }

// Takes two steps more than the given frames. With zero frames the loop and its division are
// skipped, which makes it a tap.
void Harness::Drag(Vec2 from, Vec2 to, int frames) {
  Point(PointerPhase::Down, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    Point(PointerPhase::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  Point(PointerPhase::Up, to);
  Step();
}

void Harness::Point(PointerPhase phase, Vec2 position, int finger) {
  if (options_.touch) return input.FeedFinger(finger, phase, position);
  // The move goes in before the button, so that the click lands at the new position. The finger
  // number has no effect with a mouse.
  input.FeedMouseMove(position, {});
  if (phase != PointerPhase::Move) input.FeedKey(Key::MouseLeft, phase == PointerPhase::Down);
}

void Harness::Screenshot(const std::string& path) {
  Window::EnsureOffscreen();
  const IVec2 size = input.ScreenSize();
  Service<Renderer>().Capture(size.x, size.y).Save(path);
}

}  // namespace Quorvale
