// Draws vertices that are made afresh each frame: overlays, sprites and lines.
#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/detail/Device.h"

namespace Quorvale::Gpu {

class FlatPass {
 public:
  explicit FlatPass(Device& device);

  // With the device's view and the current depth test.
  void DrawOverlay(const Overlay& overlay);
  void DrawSprites(GLenum mode, std::span<const Overlay::PlacedVertex> vertices);

  void DrawOnScreen(const Overlay& overlay);

 private:
  void Stream(std::span<const Overlay::PlacedVertex> vertices);

  Device& device_;
  Buffer buffer_;
  VertexArray vertexArray_;
};

}  // namespace Quorvale::Gpu
