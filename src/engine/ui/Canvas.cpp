/*
 * Gives a root canvas its surface, the rectangle and scale from which the objects below derive
 * theirs, either fitted to the screen or sized in metres. Enabled canvases are registered with the
 * Ui service.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace Quorvale {
namespace {

constexpr float kMetersPerUnit = 0.001F;
constexpr float kWorldPixelsPerUnit = 2;

}  // namespace

QUORVALE_COMPONENT(Canvas);
QUORVALE_COMPONENT(Mask);

void Canvas::Describe(Description<Canvas>& type) {
  type.Field("sortOrder", &Canvas::sortOrder);
  type.Field("worldSize", &Canvas::worldSize);
}

void Canvas::OnEnable() { Service<Ui>().Add(*this); }

void Canvas::OnDisable() { Service<Ui>().Remove(*this); }

bool Canvas::IsRoot() const {
  // The search starts at the parent, so that the canvas doesn't find itself.
  return Object().Parent() == nullptr || Object().Parent()->GetInParents<Canvas>() == nullptr;
}

Surface Canvas::RootSurface() const {
  // At least one pixel, since a window of no size would give a scale of 0 to divide by.
  const Vec2 screen = glm::max(Service<Input>().ScreenSize(), 1.0F);
  const Vec2 fit = screen / kReferenceSize;
  // The tighter side decides. A screen of 2560 by 1080 gives a scale of 1 and a canvas 2560 units
  // wide.
  const float scale = InWorld() ? kWorldPixelsPerUnit : std::min(fit.x, fit.y);
  const Vec2 size = InWorld() ? worldSize / kMetersPerUnit : screen / scale;
  const Vec2 center = InWorld() ? Vec2(0) : screen / 2.0F;
  return {.min = -size / 2.0F,
          .max = size / 2.0F,
          .toScreen = Mat3(Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(center, 1)),
          .pixelsPerUnit = scale,
          .interactable = !World::Current().Leaving() || Object().Persistent()};
}

Mat4 Canvas::ToWorld() const {
  // Undoes the pixel scale: one unit is 2 pixels of 0.0005 m each, so 0.001 m.
  return Object().WorldMatrix() *
         Compose({}, Euler(0, 180, 0), Vec3(kMetersPerUnit / kWorldPixelsPerUnit));
}

void Mask::Affect(Surface& surface) const {
  const Vec2 low = glm::max(surface.ToScreen(surface.min), Vec2(surface.clip.x, surface.clip.y));
  const Vec2 high = glm::min(surface.ToScreen(surface.max), Vec2(surface.clip.z, surface.clip.w));
  // Without an overlap, low 300 and high 200 become 300 to 300: empty, not inside out.
  surface.clip = Vec4(low, glm::max(low, high));
}

}  // namespace Quorvale
