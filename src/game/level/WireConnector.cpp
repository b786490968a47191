/*
 * Follows one wire from press to release: it is picked up, stretched to the pointer, then joined
 * to the nearest other dot or hidden. Only the GainValue of the dot where the drag began goes to
 * Mother, added on joining and taken off when the wire is picked up again. isConnected must
 * therefore match what Mother has counted.
 */
#include "game/level/WireConnector.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/WireConnectPuzzle.h"

namespace Quorvale {
namespace {

constexpr Color kHeldColor{1, 1, 1, 1};
constexpr Color kConnectedColor{250 / 255.0F, 250 / 255.0F, 250 / 255.0F, 150 / 255.0F};

RectTransform& RectOf(const Component& component) {
  return *Ref(component.Object().Get<RectTransform>());
}

}  // namespace

QUORVALE_COMPONENT(WireConnector);

void WireConnector::Describe(Description<WireConnector>& type) {
  type.Field("wireMiddle", &WireConnector::wireMiddle).Required();
  type.Field("CloseDetact", &WireConnector::CloseDetact);
}

void WireConnector::OnPointerDown(const Pointer& pointer) {
  if (std::exchange(isDragging, true)) return;
  wireMiddle->color = kHeldColor;
  wireMiddle->Object().SetActive(true);
  StretchWireTo(pointer.position);
  // Clearing the flag in the same step takes the wattage off once, and a wire that was not joined
  // takes off nothing.
  if (std::exchange(isConnected, false)) Mother->ChangeWatt(-GainValue);
}

void WireConnector::OnDrag(const Pointer& pointer) {
  if (isDragging) StretchWireTo(pointer.position);
}

void WireConnector::OnPointerUp(const Pointer& pointer) {
  if (!std::exchange(isDragging, false)) return;
  targetDot = FindDotNear(pointer.position);
  if (!targetDot) return wireMiddle->Object().SetActive(false);

  Log::Info("Connected: {} -> {}", Object().name, targetDot->Object().name);
  StretchWireTo(targetDot->Center());
  wireMiddle->color = kConnectedColor;
  isConnected = true;
  Mother->ChangeWatt(GainValue);
  Mother->PlayWireConnect();
}

void WireConnector::SetGainValue(int value) {
  GainValue = Service<Preferences>().GetInt(Object().name, value);
  Service<Preferences>().SetInt(Object().name, GainValue);
}

Vec2 WireConnector::Center() const { return RectOf(*this).ScreenCenter(); }

// Distances are turned from pixels into canvas units to match CloseDetact: 90 pixels at 2 per unit
// are 45, near enough for a limit of 50. With no other dot the distance stays infinite and the
// result is null.
Ref<WireConnector> WireConnector::FindDotNear(Vec2 screen) const {
  Ref<WireConnector> nearest;
  float least = kInfinity;
  for (const Ref<WireConnector>& dot : Mother->allDots) {
    const float distance = glm::distance(dot->Center(), screen) / RectOf(*this).PixelsPerUnit();
    // The dot itself is passed over, or a short drag would join the wire to its own start.
    if (dot != this && distance < least) {
      nearest = dot;
      least = distance;
    }
  }
  Log::Info("Closed:{}", least);
  return least < CloseDetact ? nearest : nullptr;
}

// The wire is centred halfway, then sized and turned. A span of 30 by 40 pixels at 2 per unit
// gives a length of 25 and an angle of about 53 degrees.
void WireConnector::StretchWireTo(Vec2 screen) const {
  const Vec2 span = screen - Center();
  RectTransform& wire = RectOf(*wireMiddle);
  wire.SetScreenPosition(Center() + span / 2.0F);
  wire.size.x = glm::length(span) / RectOf(*this).PixelsPerUnit();
  wire.Object().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(span.y, span.x))));
}

}  // namespace Quorvale
