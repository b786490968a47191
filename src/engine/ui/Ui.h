// The world's canvases: it lays them out, hands them the pointers and paints them for the renderer.
// Only painting needs a renderer to be drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Canvas;
class GlyphAtlas;
class Overlay;
struct PointerEvent;

class Ui : public System {
 public:
  Ui();
  ~Ui() override;
  void Run(Phase phase) override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  // The object whose handlers a press on this pixel would reach, if any.
  SceneObject* ControlAt(Vec2 screen);
  // The middle of an object's rectangle in pixels, with all layouts up to date.
  Vec2 CenterOf(const SceneObject& object);
  // Whether a press there would reach that object: it is on the screen, usable and not covered.
  bool Reaches(const SceneObject& control) { return ControlAt(CenterOf(control)) == &control; }

  bool IsPressed(const SceneObject& control) const;
  bool IsHovered(const SceneObject& control) const { return hovered_ == &control; }

  Ref<Component> keyboardFocus;  // The text input that is being typed into, if any.

 private:
  struct Press {
    int id = 0;
    Ref<SceneObject> control;
    Vec2 position;
    Vec2 reported;  // Where the control last heard that the pointer was.
  };

  void Arrange();
  void DispatchPointers();
  void Begin(const PointerEvent& event);
  void End(int id, bool lifted);
  static void ReportDrag(Press& press);
  void Paint(Overlay& overlay, bool inWorld);
  void PaintCanvases(Overlay& overlay, bool inWorld);

  std::vector<Ref<Canvas>> canvases_;  // From back to front.
  std::vector<Press> presses_;
  Ref<SceneObject> hovered_;
  bool mouseInUse_ = false;
  std::unique_ptr<GlyphAtlas> atlas_;  // Made when something is first painted.
};

}  // namespace Quorvale
