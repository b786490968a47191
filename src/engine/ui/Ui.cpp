/*
 * Keeps the canvases sorted from back to front and walks them the same way for painting and for
 * finding what lies under a pointer, so that what is seen in front is also what is pressed.
 * Pointer events become presses, each tied to the control it began on until it is lifted,
 * cancelled or its control is hidden. Layouts are brought up to date before the screen is painted
 * and before a position is looked up.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerHandler.h"

namespace Quorvale {
namespace {

// A nested canvas has its own turn.
bool SharesCanvas(const SceneObject& child) {
  return child.Active() && !child.Doomed() && child.Get<Canvas>() == nullptr;
}

// Goes depth first, so an element is arranged after all those below it on the same canvas.
void ArrangeTree(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    if (SharesCanvas(*child)) ArrangeTree(*child);
  }
  ForEachEnabled<CanvasElement>(object, std::mem_fn(&CanvasElement::Arrange));
}

// Calls visit(element, surface) on all that can be seen, from back to front.
template <class Visit>
void VisitVisible(const SceneObject& object, const Surface& surface, const Visit& visit) {
  // This leaves out the whole branch. As ControlAt uses the same walk, what has faded out entirely
  // takes no pointers either.
  if (surface.alpha <= 0) return;
  ForEachEnabled<CanvasElement>(object, [&](CanvasElement& element) { visit(element, surface); });
  for (const auto& child : object.Children()) {
    if (SharesCanvas(*child)) VisitVisible(*child, surface.Child(*child), visit);
  }
}

void Send(const Ref<SceneObject>& control, void (PointerHandler::*handle)(const Pointer&),
          const Pointer& pointer) {
  // A press may outlast its control, and then there is nobody left to tell.
  if (!control) return;
  ForEachEnabled<PointerHandler>(*control, [&](PointerHandler& handler) {
    Guarded(handler, [&] { (handler.*handle)(pointer); });
  });
}

}  // namespace

Ui::Ui() {
  auto& renderer = Service<Renderer>();
  renderer.OnOverlay.Add(this, [this](Overlay& overlay) { Paint(overlay, false); });
  renderer.OnWorldOverlay.Add(this, [this](Overlay& overlay) { Paint(overlay, true); });
}

// Defined here because the header only declares GlyphAtlas, and unique_ptr needs the full type to
// destroy it.
Ui::~Ui() = default;

void Ui::Run(Phase phase) {
  if (phase == Phase::Pointers) DispatchPointers();
  if (phase == Phase::EndOfFrame && atlas_) atlas_->ClearIfFull();
}

void Ui::Add(Canvas& canvas) {
  const auto order = [](const Ref<Canvas>& each) { return each->sortOrder; };
  // The upper bound puts a canvas after those of equal order: with 0, 5 and 5 present, another 5
  // goes last and so in front.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.sortOrder, {}, order), &canvas);
}

void Ui::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void Ui::Arrange() {
  // By index, since arranging can show or hide objects.
  for (std::size_t i = 0; i < canvases_.size(); ++i) ArrangeTree(canvases_[i]->Object());
}

SceneObject* Ui::ControlAt(Vec2 screen) {
  const Vec2 size = Service<Input>().ScreenSize();
  if (screen.x > size.x || screen.y > size.y) return nullptr;
  Arrange();
  SceneObject* front = nullptr;
  const auto test = [&](const CanvasElement& element, const Surface& surface) {
    // The walk goes from back to front, so each hit replaces the one behind it. A hit that is not
    // interactable clears the result: it covers what is behind it and does not let the press
    // through.
    if (element.TakesPointer() && surface.blocksPointers && surface.Contains(screen)) {
      front = surface.interactable ? &element.Object() : nullptr;
    }
  };
  for (const Ref<Canvas>& canvas : canvases_) {
    // Canvases in the world take no part in pointer handling.
    if (!canvas->InWorld()) VisitVisible(canvas->Object(), Surface::Of(canvas->Object()), test);
  }
  // The element hit may be just a part of a control, so the handler is looked for up the tree.
  const auto* handler = front != nullptr ? front->GetInParents<PointerHandler>() : nullptr;
  return handler != nullptr ? &handler->Object() : nullptr;
}

Vec2 Ui::CenterOf(const SceneObject& object) {
  Arrange();
  const Surface surface = Surface::Of(object);
  return surface.ToScreen(surface.At(Vec2(0.5F)));
}

bool Ui::IsPressed(const SceneObject& control) const {
  return std::ranges::any_of(presses_, [&](const Press& each) { return each.control == &control; });
}

void Ui::DispatchPointers() {
  const Input& input = Service<Input>();
  for (const PointerEvent& event : input.Pointers()) {
    // The last event decides, and a frame without events leaves the answer as it was.
    mouseInUse_ = event.id == PointerEvent::kMouse;
    if (event.phase == PointerPhase::Down) Begin(event);
    const auto press = std::ranges::find(presses_, event.id, &Press::id);
    if (press == presses_.end()) continue;
    press->position = event.position;
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) {
      End(event.id, event.phase == PointerPhase::Up);
    }
  }
  // End erases the press, so the count runs down: when number 2 of four goes, numbers 1 and 0 are
  // still in their places.
  for (std::size_t i = presses_.size(); i-- > 0;) {
    Press& press = presses_[i];
    // A control that was hidden or destroyed under the pointer has its press ended as not lifted,
    // so that cannot pass for a release inside.
    if (press.control && press.control->Active()) {
      ReportDrag(press);
    } else {
      End(press.id, false);
    }
  }
  // Only a free mouse hovers. After any other pointer's event, or with the cursor locked, nothing
  // is hovered.
  hovered_ = mouseInUse_ && !input.CursorLocked() ? ControlAt(input.MousePosition()) : nullptr;
}

void Ui::Begin(const PointerEvent& event) {
  // If this pointer's last press never ended, it is closed first, so that an id has one press at
  // most.
  End(event.id, false);
  SceneObject* control = ControlAt(event.position);
  // A second pointer on a control that is already held is ignored, so a control has one press at a
  // time.
  if (control == nullptr || IsPressed(*control)) return;
  // Stored before the control is told, so IsPressed already holds inside its handler.
  presses_.push_back({event.id, control, event.position, event.position});
  Send(control, &PointerHandler::OnPointerDown, {.position = event.position});
}

void Ui::End(int id, bool lifted) {
  const auto found = std::ranges::find(presses_, id, &Press::id);
  if (found == presses_.end()) return;
  // Works on a copy, already erased, since handlers run below: inside OnPointerUp the control no
  // longer counts as pressed.
  Press press = *found;
  presses_.erase(found);
  // The last stretch of movement is reported before the release. A cancelled press drops it.
  if (lifted) ReportDrag(press);
  const bool inside = lifted && press.control && press.control == ControlAt(press.position);
  Send(press.control, &PointerHandler::OnPointerUp,
       {.position = press.position, .releasedInside = inside});
}

void Ui::ReportDrag(Press& press) {
  // The exchange marks the movement as told. From (10, 10) to (14, 10) the control hears (4, 0),
  // and a second call at the same place sends nothing.
  const Vec2 delta = press.position - std::exchange(press.reported, press.position);
  if (delta != Vec2(0)) Send(press.control, &PointerHandler::OnDrag, {press.position, delta});
}

void Ui::Paint(Overlay& overlay, bool inWorld) {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
  // This arranges the canvases in the world too. The world pass itself paints them as they were
  // last arranged.
  if (!inWorld) Arrange();
  const Overlay::Mark start = overlay.Seal();
  PaintCanvases(overlay, inWorld);
  // A glyph that found no room would be missing from this frame, so the sheet starts afresh and
  // everything is painted again onto it.
  if (atlas_->ClearIfFull()) {
    overlay.Rewind(start);
    PaintCanvases(overlay, inWorld);
  }
  atlas_->Flush();
}

void Ui::PaintCanvases(Overlay& overlay, bool inWorld) {
  Painter painter(overlay, *atlas_);
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas->InWorld() != inWorld) continue;
    if (inWorld) overlay.SetTransform(canvas->ToWorld());
    VisitVisible(
        canvas->Object(), Surface::Of(canvas->Object()),
        [&](CanvasElement& element, const Surface& surface) { element.Paint(painter, surface); });
  }
}

}  // namespace Quorvale
