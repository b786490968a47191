/*
 * Draws one camera's view of the world. Start gathers the subjects and lights and draws the
 * torch's shadow map; Draw then finds what the camera sees and draws opaque, transparent, sprites
 * and outlines in that order. Both passes share subjects_ and visibility_, and the second search
 * replaces the result of the first. Rehearse spreads the first use of shaders and textures over
 * many calls.
 */
#include "engine/render/detail/ViewPass.h"

#include "engine/render/Camera.h"
#include "engine/render/LevelRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace Quorvale::Gpu {
namespace {

// By quality level.
constexpr std::array kShadowMapSizes{512, 1024, 2048};
constexpr std::array kDustMotes{900, 1800, 3000};

constexpr int kModelsRehearsedInFrame = 8;
constexpr float kStandingSlack = 0.25F;  // A running figure is still on the floor.

// Draw leaves depth writes off, and a depth clear obeys that mask, so this has to run before
// either pass clears its target.
void TestAndWriteDepth() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
}

}  // namespace

// May be called ahead of Draw, so the shadow map can be under way early. Draw calls it itself if
// this camera was not the last one started.
void ViewPass::Start(const Camera& camera) {
  started_ = &camera;
  GatherSubjects(camera);
  lighting_.Gather(camera, subjects_.level);
  TestAndWriteDepth();
  const IVec2 shadowSize(kShadowMapSizes[device_.Quality()]);
  // Made even when there is no torch, because Draw binds the map in any case.
  if (!shadowMap_ || shadowMap_->size != shadowSize) {
    shadowMap_.emplace(shadowSize, Target::kDepth);
    rehearsed_ = nullptr;  // Each quality level has shaders of its own.
  }
  if (lighting_.Torch() != nullptr) DrawShadowMap();
}

void ViewPass::Draw(const Camera& camera, const Destination& destination, float time) {
  if (started_ != &camera) Start(camera);
  // Forgotten at once, so the next Draw for this camera gathers afresh unless Start is called
  // again.
  started_ = nullptr;
  TestAndWriteDepth();
  device_.Bind(Unit::ShadowMap, shadowMap_->depth, Sampling::Shadow);

  const Vec2 size = destination.size;
  const Vec3 eye = camera.Object().Position();
  const Mat4 viewProjection = camera.ViewProjection(size.x / size.y);
  // The shadow pass may have left the torch's view in visibility_, so it is searched again for the
  // camera before anything is collected.
  visibility_.Find(Level(), eye, viewProjection);
  device_.stats.visibleCells += static_cast<int>(visibility_.Cells().size());
  meshes_.Collect(subjects_, visibility_, lighting_, eye);

  // How many pixels a metre covers at a distance of one metre. A view 900 high with a field of 60
  // degrees gives 450 / 0.577, about 779.
  const float pixelsPerMeter = size.y / 2 / std::tan(glm::radians(camera.fieldOfView / 2));
  ViewUniforms view{
      .viewProjection = Compose({}, {}, {1, destination.topRowFirst ? -1 : 1, 1}) * viewProjection,
      .eye = {eye, time},
      .screen = {size, pixelsPerMeter, 0}};
  lighting_.Describe(view);
  device_.SetView(view);
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glViewport(0, 0, destination.size.x, destination.size.y);
  // Turning the picture upside down in the matrix above also reverses the winding of each
  // triangle, so the front face has to change with it.
  glFrontFace(destination.topRowFirst ? GL_CCW : GL_CW);
  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  meshes_.DrawOpaque();
  // From here on draws are tested against the depth of the opaque ones but leave none of their
  // own, so see-through things do not cut one another off.
  glDepthMask(GL_FALSE);
  meshes_.DrawTransparent();
  DrawSprites(camera);
  meshes_.DrawOutlines();
}

void ViewPass::DrawExtras(const Overlay& worldOverlay,
                          std::span<const Overlay::PlacedVertex> lines) {
  flat_.DrawOverlay(worldOverlay);
  // The lines show through everything in front of them. The test stays off until
  // TestAndWriteDepth.
  glDisable(GL_DEPTH_TEST);
  flat_.DrawSprites(GL_LINES, lines);
}

void ViewPass::GatherSubjects(const Camera& camera) {
  const auto& levels = LevelRenderer::AllEnabled();
  // Of several enabled levels, the last is drawn.
  subjects_.level = camera.drawsLevel && !levels.empty() ? levels.back() : nullptr;
  subjects_.models.clear();
  doors_.clear();
  for (ModelRenderer* renderer : ModelRenderer::AllEnabled()) {
    // Fully dissolved models are dropped here, so they cast no shadow and close no doorway either.
    if (!renderer->model || renderer->dissolve >= 1 || !camera.Draws(renderer->Object())) continue;
    subjects_.models.emplace_back(renderer, renderer->WorldBounds());
    if (renderer->sealsDoorway) doors_.push_back(subjects_.models.back().second);
  }
  // Set before either search, since both the torch's and the camera's view depend on which
  // doorways are closed.
  if (Level() != nullptr) visibility_.SetDoors(*Level(), doors_);
}

// Expects a torch; Start checks for it.
void ViewPass::DrawShadowMap() {
  const Mat4 viewProjection = lighting_.TorchViewProjection();
  visibility_.Find(Level(), lighting_.Torch()->Object().Position(), viewProjection);
  device_.SetView({.viewProjection = viewProjection});
  shadowMap_->Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the torch, so that a lit surface does not shadow itself.
  glPolygonOffset(1.5F, 16);
  meshes_.DrawShadows(subjects_, visibility_);
  glDisable(GL_POLYGON_OFFSET_FILL);
  device_.HandOver();  // to be rasterised while the view is collected
}

void ViewPass::Rehearse() {
  if (subjects_.level == nullptr) return;
  // Starts over for a new level, and also after Start has cleared rehearsed_ on a change of
  // quality.
  if (rehearsed_ != subjects_.level) {
    rehearsed_ = subjects_.level;
    unrehearsedCells_ = static_cast<int>(Level()->cells.size());
    unrehearsedModels_ = World::Current().Root().GetAllInChildren<ModelRenderer>();
  }
  // One cell a call, counting down: a level with 3 cells takes 2, 1, then 0.
  if (unrehearsedCells_ > 0) meshes_.Rehearse(*rehearsed_, --unrehearsedCells_, lighting_);
  // Twenty models take three calls: eight, eight and four.
  for (int i = 0; i < kModelsRehearsedInFrame && !unrehearsedModels_.empty(); ++i) {
    const Ref<ModelRenderer> renderer = unrehearsedModels_.back();
    unrehearsedModels_.pop_back();
    // The list outlives the frame, so a renderer may be gone by the time its turn comes.
    if (renderer && renderer->model) meshes_.Rehearse(*renderer);
  }
}

void ViewPass::DrawSprites(const Camera& camera) {
  sprites_.Begin(camera.Object());
  if (Level() != nullptr) AddLevelSprites();
  for (const ParticleSystem* system : ParticleSystem::AllEnabled()) {
    if (system->Particles().empty() || !camera.Draws(system->Object())) continue;
    if (visibility_.Sees(system->WorldBounds())) sprites_.AddParticles(*system);
  }
  flat_.DrawSprites(GL_TRIANGLES, sprites_.Triangles());

  // The dust needs both a torch and a level. Its points have no vertex data, only their count.
  if (lighting_.Torch() == nullptr || Level() == nullptr) return;
  Device::SetBlending(Blending::Premultiplied);
  device_.Use(Shader::Dust);
  device_.DrawWithoutVertices(GL_POINTS, kDustMotes[device_.Quality()]);
}

void ViewPass::AddLevelSprites() {
  const BakedLight& baked = subjects_.level->Baked();
  for (const auto& [renderer, bounds] : subjects_.models) {
    // Doors are left out, as is whatever casts no shadow or is out of sight.
    if (renderer->sealsDoorway || !renderer->CastsShadow() || !visibility_.Sees(bounds)) continue;
    const float floor = Level()->cells[baked.NearestCell(bounds.Center())].bounds.min.y;
    // With the floor at 0, a figure whose lowest point is at 0.1 gets a shadow, and a crate
    // hanging at 1 does not.
    if (std::abs(bounds.min.y - floor) < kStandingSlack) sprites_.AddContactShadow(bounds, floor);
  }
  for (const CellVisibility::Seen& seen : visibility_.Cells()) {
    for (const int index : Level()->cells[seen.cell].lamps) {
      const LevelLamp& lamp = Level()->lamps[index];
      // A cell may list lamps that belong to another. Only the lamp's own cell adds the halo, so
      // it is not added again by its neighbours.
      if (lamp.cell != seen.cell ||
          !seen.frustum.Touches(Bounds::Around(lamp.position, Vec3(lamp.glow / 2))))
        continue;
      sprites_.AddHalo(lamp, baked.Brightness(lamp.circuit));
    }
  }
}

// Null when the camera draws no level, which the callers here test before they use it.
const LevelData* ViewPass::Level() const {
  return subjects_.level != nullptr ? &subjects_.level->Geometry() : nullptr;
}

}  // namespace Quorvale::Gpu
