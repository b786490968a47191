// A world with no window for tests to play in: it loads scenes, steps them by an exact frame time,
// feeds them input and can render a frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Quorvale {

// A folder that is removed with all in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class Harness {
 public:
  struct Options {
    std::uint64_t seed = 1;
    float frameTime = 1.0F / 60;
    bool touch = false;
  };

  Harness() : Harness(Options()) {}
  explicit Harness(const Options& options);

  // Components have woken when these return, and start with the next step.
  void Load(const std::string& scene);
  void LoadYaml(const std::string& objects, const std::string& sceneName = "Test");

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Steps until the condition holds; returns false if it has not after that many seconds.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  // By name or path as in a scene file, active or not. Both throw if there is none.
  SceneObject& Find(std::string_view path);
  template <class T>
  T& Get(std::string_view path) {
    return *Ref<T>(Find(path).Get<T>());
  }

  // Each takes a frame down and a frame up. Point uses a finger or the mouse, as the scheme has it.
  void Tap(Key key);
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Point(PointerPhase phase, Vec2 position, int finger = 0);

  // The screen as the player would see it, saved as a PNG or JPEG.
  void Screenshot(const std::string& path);

  // Errors that the test expects. Under GoogleTest, any that are not taken fail the test.
  std::vector<std::string> TakeErrors();
  const std::vector<std::string>& Errors() const { return errors_; }
  const Options& Settings() const { return options_; }

  // Told of the errors that nobody took, once the world has ended.
  static inline std::function<void(const std::string&)> onUnexpectedError;

 private:
  struct ErrorList : std::vector<std::string> {
    ~ErrorList();
  };

  Options options_;
  ErrorList errors_;
  Log::Watcher watcher_;
  ScratchFolder dataFolder_;

 public:
  World world;
  Input& input = Service<Input>();
};

}  // namespace Quorvale
