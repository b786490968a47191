/*
 * Steers the enemy through trigger touches. One kind of trigger writes the next stop and the
 * waiting time into its DoctorControl, another flips the hold flag of the point on its own object,
 * and the third toggles a door.
 */
#include "game/enemies/waypoint/RouteTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "game/enemies/waypoint/DoctorControl.h"
#include "game/level/Door.h"

namespace Quorvale {
namespace {

bool IsEnemy(const Collider& collider) { return collider.Object().tag == "Enemy"; }

}  // namespace

QUORVALE_COMPONENT(point);
QUORVALE_COMPONENT(DuoPassPoint);
QUORVALE_COMPONENT(doorControl);

void point::Describe(Description<point>& type) {
  type.Field("NextPoint", &point::NextPoint).Required();
  type.Field("wait", &point::wait);
  type.Field("hold", &point::hold);
}

void point::OnTriggerEnter(Collider& other) {
  DoctorControl* doctor = other.Object().Get<DoctorControl>();
  if (hold || !IsEnemy(other) || doctor == nullptr) return;
  doctor->pointNumber = NextPoint;
  doctor->wait = wait;
}

void DuoPassPoint::OnTriggerEnter(Collider& other) {
  if (!IsEnemy(other)) return;
  disable = !disable;
  // Starting from false, the first pass stores true here and the second false, overwriting
  // whatever hold the point was given in the scene.
  Ref(Object().Get<point>())->hold = disable;
}

void doorControl::Describe(Description<doorControl>& type) {
  type.Field("Door", &doorControl::Door).Required();
  type.Field("hold", &doorControl::hold);
}

void doorControl::OnTriggerEnter(Collider& other) {
  if (!hold && IsEnemy(other)) Door->SetDoorState(!Door->open);
}

}  // namespace Quorvale
