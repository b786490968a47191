/*
 * Owns the SDL window and its OpenGL ES 3 context, and translates SDL's events into Input's keys,
 * pointers and pixels. In each frame PumpEvents applies the cursor's state, passes on the current
 * size and drains the event queue through Feed; Present then shows what was drawn. The constructor
 * leaves its context current, which Present and DescribeGraphics rely on. SDL's video state is
 * shared by the whole process, and destroying a Window shuts its use of it down.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace Quorvale {
namespace {

constexpr IVec2 kSmallestSize{320, 240};
// Pictures on their way to the graphics card, and the driver's copies of them, come and go in
// blocks of megabytes. Blocks from this size up are given back to the system when they are freed,
// rather than left as holes in the heap that later blocks seldom fit.
constexpr int kBlockForTheSystem = 2 << 20;

// Keys that belong to no run. SDL numbers 0 after 9 in both rows of digits, so the zeros are
// listed here and the runs begin at 1.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Digit0},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// Maps SDL's codes from first to last, both included, onto as many consecutive values of Key. The
// order of Key's letters, digits and function keys must therefore match SDL's.
struct KeyRun {
  SDL_Scancode first;
  SDL_Scancode last;
  Key firstKey;
};

constexpr KeyRun kKeyRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                               {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                               {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Digit1},
                               {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1}};

Key KeyOf(SDL_Scancode code) {
  for (const auto& [first, last, firstKey] : kKeyRuns) {
    // C lies two codes after A, so it gives the value two after Key::A.
    if (code >= first && code <= last) return Key(static_cast<int>(firstKey) + code - first);
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

Key ButtonOf(int button) {
  if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
  if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
  return button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::None;
}

PointerPhase FingerPhase(Uint32 type) {
  if (type == SDL_FINGERMOTION) return PointerPhase::Move;
  return type == SDL_FINGERDOWN ? PointerPhase::Down : PointerPhase::Up;
}

// Mouse positions come in points, which on a dense display are several pixels each.
void Feed(const SDL_Event& event, Input& input, Vec2 points) {
  // Takes a position as a share of the window, with y running down, and gives pixels with y
  // running up. With 800 by 600 points on 1600 by 1200 pixels, a mouse at (200, 150) is the share
  // (0.25, 0.25) and lands at (400, 900).
  const auto toPixels = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * input.ScreenSize(); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return input.FeedKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return input.FeedText(event.text.text);
    case SDL_MOUSEMOTION:
      return input.FeedMouseMove(toPixels(Vec2(event.motion.x, event.motion.y) / points),
                                 Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer is first brought to where the button changed, so that the press is not taken
      // at an older position. The empty motion keeps this from counting as movement.
      input.FeedMouseMove(toPixels(Vec2(event.button.x, event.button.y) / points), {});
      return input.FeedKey(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL's finger ids have 64 bits. Keeping the low 31 gives an int that is not negative, and
      // the same one for a finger's down, move and up.
      return input.FeedFinger(static_cast<int>(event.tfinger.fingerId & INT32_MAX),
                              FingerPhase(event.type),
                              toPixels({event.tfinger.x, event.tfinger.y}));
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FeedFocusLoss();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.hasFocus = true;
      return;
    default:
      return;
  }
}

// Must follow the failed SDL call directly, since SDL_GetError tells only of the latest error.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

// The order matters: hints come before SDL_Init, which picks the driver, and the GL attributes
// before the window and context that are made from them.
Window::Window(const Options& options)
    : window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
#ifdef __GLIBC__
  // Setting this also stops glibc from raising the threshold by itself as large blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kBlockForTheSystem);
#endif
  // Otherwise SDL would also report touches as mouse events, and one finger would reach Input
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (options.offscreen) {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and terminate signals to the program, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // Left to itself SDL falls back to drawing where nobody can see it.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    // An offscreen driver that was asked for, by the option or the environment, has its hint set
    // and does not get here.
    throw std::runtime_error("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The 3D view has a target of its own.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
  // Without a window no context is tried, so the check below catches a failure of either.
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("This machine offers no OpenGL ES 3");
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  // Makes Present wait for the display's refresh. It acts on the current context, so it has to
  // come after the context is created.
  SDL_GL_SetSwapInterval(1);
}

// Members are destroyed only after this body, when SDL's video would already be shut down. So the
// context is released here first, then the window it was made for.
Window::~Window() {
  context_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The first call opens the hidden window and leaves its context current on the calling thread;
// later calls do nothing.
void Window::EnsureOffscreen() {
  // Never destroyed: the driver may already have shut down by the time statics are. Kept in
  // memory that the leak checker scans, so that it is not reported as lost.
  [[gnu::used]] static const Window* const kWindow =
      std::make_unique<Window>(Options{.size = kSmallestSize, .offscreen = true}).release();
}

// Gives an empty string if SDL has no folder to offer. A final slash is dropped, as
// Device::dataFolder expects.
std::string Window::UserFolder(const std::string& program) {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()),
                                                    &SDL_free);
  std::string folder = path ? path.get() : "";
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

bool Window::PumpEvents(Input& input) {
  SDL_SetRelativeMouseMode(input.CursorLocked() ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(input.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  // Lets SDL take in a resize before the size is read. Input needs the new size before the loop,
  // because Feed scales positions by it.
  SDL_PumpEvents();
  input.FeedScreenSize(Size());
  IVec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);

  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // A quit does not stop the loop: the remaining events are still fed, and the result stays
    // false.
    open &= event.type != SDL_QUIT;
    Feed(event, input, points);
  }
  return open;
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  // A side of 0 becomes 1, so that the size can be divided by.
  return glm::max(size, 1);
}

void Window::DescribeGraphics(Device& device) const {
  device.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The memory query belongs to this extension and is a GL error without it. It answers in
  // kilobytes: 8388608 becomes 8192 MB.
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kilobytes = 0;
    glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
    device.graphicsMemoryMb = kilobytes / 1024;
  }
}

}  // namespace Quorvale
