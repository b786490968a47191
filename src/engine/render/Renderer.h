// Draws a frame: cameras with target textures, the active camera, the post pass, the overlay.
// It touches OpenGL only once it is first asked to draw.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Overlay.h"
#include "engine/scene/System.h"

namespace Quorvale {

class Camera;

class Renderer : public System {
 public:
  static constexpr int kQualityLevels = 3;

  Event<> OnBeforeDraw;            // For whatever is worth preparing only when it will be seen.
  Event<Overlay&> OnOverlay;       // For the screen, in pixels.
  Event<Overlay&> OnWorldOverlay;  // For the active camera's view, in metres.
  bool drawsGizmos = false;

  Renderer();
  ~Renderer() override;

  // Starts the coming frame with what needs nothing of the last: the views of cameras that draw
  // into textures, and the torch's shadow. The software rasteriser draws them while the last frame
  // is finished and shown, if that is done next; then Draw or Capture, with nothing moved between.
  void Start();
  void Draw(int width, int height);  // Into the window.
  Bitmap Capture(int width, int height);
  Bitmap Capture(const Camera& camera, int width, int height);  // Its view alone, with no overlay.

  // Waits until what has been asked for is drawn.
  void Finish();

  int Quality() const { return quality_; }
  void SetQuality(int level) { quality_ = std::clamp(level, 0, kQualityLevels - 1); }
  const FrameStats& Stats() const { return stats_; }

  void AddLine(const Vec3& from, const Vec3& to, const Color& color);

 private:
  struct Passes;

  void Begin();
  void DrawView(const Camera* camera, unsigned framebuffer, IVec2 size);
  void DrawOverlay(IVec2 size);
  Bitmap ReadBack(const Camera* camera, IVec2 size, bool withOverlay);

  std::unique_ptr<Passes> passes_;
  bool started_ = false;
  std::string drawnScene_;
  int quality_ = 0;
  FrameStats stats_;
  Overlay overlay_;
  std::vector<Overlay::PlacedVertex> lines_;
};

}  // namespace Quorvale
