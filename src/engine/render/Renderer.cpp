/*
 * Runs a frame in a fixed order. Begin makes the passes on first use and draws the cameras that
 * fill textures, DrawView draws one camera through the post pass, and DrawOverlay lays the screen
 * quads on top. Draw sends this to the window; ReadBack sends it to a temporary target and copies
 * the pixels out. Start may run Begin early, and started_ keeps the next Draw or Capture from
 * repeating it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/PostPass.h"
#include "engine/render/detail/ViewPass.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Quorvale {
namespace {

constexpr unsigned kWindow = 0;  // Its framebuffer.

}  // namespace

// The order matters: the passes are built from the device, and members are destroyed in reverse,
// so it outlives them.
struct Renderer::Passes {
  Gpu::Device device;
  Gpu::FlatPass flat{device};
  Gpu::ViewPass view{device, flat};
  Gpu::PostPass post{device};
};

Renderer::Renderer() = default;
// Defined here because the unique_ptr needs Passes to be a complete type to delete it.
Renderer::~Renderer() = default;

void Renderer::Start() {
  Begin();
  if (const Camera* camera = Camera::Active()) passes_->view.Start(*camera);
  started_ = true;
}

void Renderer::Draw(int width, int height) {
  if (!std::exchange(started_, false)) Begin();
  DrawView(Camera::Active(), kWindow, {width, height});
  DrawOverlay({width, height});
}

Bitmap Renderer::Capture(int width, int height) {
  return ReadBack(Camera::Active(), {width, height}, true);
}

Bitmap Renderer::Capture(const Camera& camera, int width, int height) {
  return ReadBack(&camera, {width, height}, false);
}

void Renderer::Finish() {
  // Without passes nothing has been drawn, and there may be no GL context yet.
  if (passes_) glFinish();
}

void Renderer::AddLine(const Vec3& from, const Vec3& to, const Color& color) {
  // Two vertices a line, with the colour multiplied by its alpha: red at alpha 0.5 becomes (0.5,
  // 0, 0, 0.5).
  for (const Vec3& end : {from, to}) lines_.push_back({end, {}, Color(Vec3(color), 1) * color.a});
}

void Renderer::Begin() {
  OnBeforeDraw.Raise();
  // The pictures that only the scene before used go, and their copies on the card with them.
  World& world = World::Current();
  if (world.SceneName() != drawnScene_) {
    drawnScene_ = world.SceneName();
    world.ForgetUnusedAssets(typeid(Texture));
  }
  if (!passes_) passes_ = std::make_unique<Passes>();
  passes_->device.BeginFrame(quality_);
  // These go first, so that the main view can show their pictures from this same frame.
  for (const Camera* camera : Camera::AllEnabled()) {
    if (!camera->targetTexture) continue;
    const Gpu::Target& target = passes_->device.TargetFor(*camera->targetTexture);
    passes_->view.Draw(*camera, {target.framebuffer, target.size, true}, Time::Now());
  }
}

void Renderer::DrawView(const Camera* camera, unsigned framebuffer, IVec2 size) {
  if (camera == nullptr) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  passes_->view.Draw(*camera, passes_->post.Begin(size), Time::Now());
  if (framebuffer == kWindow) passes_->view.Rehearse();

  // The world and the screen overlay share this one object, so each must be drawn before the next
  // Reset empties it.
  overlay_.Reset(size);
  OnWorldOverlay.Raise(overlay_);
  if (drawsGizmos) World::Current().Broadcast(&Component::OnDrawGizmos);
  passes_->view.DrawExtras(overlay_, lines_);
  // Lines last for one drawn view; whoever wants them longer adds them again.
  lines_.clear();

  const auto& volumes = PostVolume::AllEnabled();
  // The effects of the last volume hold even when it has no profile.
  const PostVolume* volume = volumes.empty() ? nullptr : volumes.back();
  passes_->post.Finish(framebuffer,
                       volume != nullptr && volume->profile ? *volume->profile : PostProfile(),
                       volume != nullptr ? volume->effects : PostEffects(), camera->nearClip,
                       Time::Now(Clock::Real));
  stats_ = passes_->device.stats;
}

void Renderer::DrawOverlay(IVec2 size) {
  overlay_.Reset(size);
  OnOverlay.Raise(overlay_);
  passes_->flat.DrawOnScreen(overlay_);
  // Copied again, since the overlay adds draw calls after DrawView took its copy.
  stats_ = passes_->device.stats;
}

Bitmap Renderer::ReadBack(const Camera* camera, IVec2 size, bool withOverlay) {
  if (!std::exchange(started_, false)) Begin();
  const Gpu::Target target(size, Gpu::Target::kColor);
  DrawView(camera, target.framebuffer, size);
  if (withOverlay) DrawOverlay(size);
  Bitmap picture(size.x, size.y);
  // This reads whichever framebuffer is bound, so nothing may bind another after the drawing
  // above.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL gives the bottom row first, so rows are swapped end for end. Of 5 rows, 0 changes with 4
  // and 1 with 3, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
  }
  return picture;
}

}  // namespace Quorvale
