// Owns the target that the 3D view is drawn into, and takes it from there to the screen.
#pragma once

#include <vector>

#include "engine/render/PostProfile.h"
#include "engine/render/detail/Device.h"

namespace Quorvale::Gpu {

class PostPass {
 public:
  explicit PostPass(Device& device) : device_(device) {}

  // Where to draw the view, at the size that the quality level allows.
  Destination Begin(IVec2 screen);
  void Finish(GLuint framebuffer, const PostProfile& profile, const PostEffects& effects,
              float nearClip, float time);

 private:
  struct Multisampled {
    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;

    explicit Multisampled(IVec2 size);
  };

  void Antialias(bool keepDepth);
  void Blur();

  Device& device_;
  IVec2 screen_{0};
  int quality_ = 0;
  // The view is drawn into one of the first two, and ends up smooth in the third.
  std::optional<Target> aliased_;
  std::optional<Multisampled> multisampled_;
  std::optional<Target> view_;
  std::vector<Target> blurs_;
};

}  // namespace Quorvale::Gpu
