// The base of every component on a canvas, and the surface that each object there presents.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Painter;

// An object's rectangle, with all that it inherits from the objects above it.
struct Surface {
  // The surface of any object under a Canvas, as things stand now.
  static Surface Of(const SceneObject& object);
  // The surface of one child of this surface's object.
  Surface Child(const SceneObject& child) const;

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 ToScreen(Vec2 local) const { return toScreen * Vec3(local, 1); }
  Vec2 ToLocal(Vec2 screen) const;
  bool Contains(Vec2 screen) const;

  Vec2 min;  // In canvas units from the pivot.
  Vec2 max;
  Mat3 toScreen;
  float pixelsPerUnit = 1;      // Of the canvas, whatever the object's own scale.
  Vec4 clip{0, 0, 1e5F, 1e5F};  // Left, bottom, right and top, in pixels.
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;
};

class CanvasElement : public Component {
 public:
  // Sizes and places things before they are drawn or hit, children before their parents.
  virtual void Arrange() {}
  // Changes what this object and those below it inherit.
  virtual void Affect(Surface& /*surface*/) const {}
  virtual void Paint(Painter& /*painter*/, const Surface& /*surface*/) {}
  // Whether a press on this object stops here instead of reaching what lies behind.
  virtual bool TakesPointer() const { return false; }
};

// Calls visit(T&) on each enabled T of one object.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
  // By index, since a handler may add components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    T* component = dynamic_cast<T*>(object.Components()[i].get());
    if (component != nullptr && component->Enabled()) visit(*component);
  }
}

}  // namespace Quorvale
