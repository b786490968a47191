// The window, its OpenGL ES 3 context and the events that come with it. It must outlive any world
// that draws.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace Quorvale {

class Input;
struct Device;

class Window {
 public:
  struct Options {
    std::string title;
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // Needs no display.
  };

  // Throws if there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Gives this process a context for drawing into textures, for the rest of its life.
  static void EnsureOffscreen();
  // The user's folder for this program's files, made if need be; empty if there can be none.
  static std::string UserFolder(const std::string& program);

  // Feeds what has happened to the input and obeys its wishes for the cursor. Returns false once
  // the window has been asked to close.
  bool PumpEvents(Input& input);
  void Present();
  IVec2 Size() const;  // In pixels.
  void DescribeGraphics(Device& device) const;

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Quorvale
