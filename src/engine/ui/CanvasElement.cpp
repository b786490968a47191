/*
 * Works out where an object on a canvas lies and what it inherits. Of climbs to the root canvas
 * and applies Child on the way back down, so each level starts from its parent's finished surface.
 */
#include "engine/ui/CanvasElement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale {
namespace {

void ApplyElements(const SceneObject& object, Surface& surface) {
  ForEachEnabled<CanvasElement>(object, [&](const CanvasElement& each) { each.Affect(surface); });
}

}  // namespace

Surface Surface::Of(const SceneObject& object) {
  const auto* canvas = object.Get<Canvas>();
  if (canvas != nullptr && canvas->IsRoot()) {
    Surface surface = canvas->RootSurface();
    ApplyElements(object, surface);
    return surface;
  }
  return (object.Parent() != nullptr ? Of(*object.Parent()) : Surface()).Child(object);
}

Surface Surface::Child(const SceneObject& child) const {
  Vec2 size = Size();
  Vec2 pivot(0.5F);
  Vec2 origin = At(pivot);
  if (const auto* rect = child.Get<RectTransform>()) {
    // Anchors 0 and 1 with a size of -40 in a parent 1920 wide give 1880; equal anchors leave just
    // the size.
    size = size * (rect->anchorMax - rect->anchorMin) + rect->size;
    pivot = rect->Pivot();
    origin = At(rect->AnchorPoint()) + rect->position;
  }
  // Seen without perspective, so a turn about X or Y squashes the rectangle.
  const Vec2 right = child.LocalRotation() * kRight * child.LocalScale().x;
  const Vec2 up = child.LocalRotation() * kUp * child.LocalScale().y;

  Surface surface = *this;
  // The pivot is the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
  surface.min = -size * pivot;
  surface.max = surface.min + size;
  surface.toScreen = toScreen * Mat3(Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1));
  // Comes last, because an element such as Mask reads the finished rectangle and matrix.
  ApplyElements(child, surface);
  return surface;
}

Vec2 Surface::ToLocal(Vec2 screen) const { return glm::inverse(toScreen) * Vec3(screen, 1); }

bool Surface::Contains(Vec2 screen) const {
  const auto within = [](Vec2 point, Vec2 low, Vec2 high) {
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
  };
  // An object scaled to nothing has no inverse, so this test must come before ToLocal.
  return glm::determinant(toScreen) != 0 && within(screen, {clip.x, clip.y}, {clip.z, clip.w}) &&
         within(ToLocal(screen), min, max);
}

}  // namespace Quorvale
