/*
 * Tests an object's position against a box by bringing it into the box's own space, where one
 * range check per axis is enough however the box is turned.
 */
#include "game/scares/CustomBoxCollider.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(CustomBoxCollider);

void CustomBoxCollider::Describe(Description<CustomBoxCollider>& type) {
  type.Field("Center", &CustomBoxCollider::Center);
  type.Field("Size", &CustomBoxCollider::Size);
}

void CustomBoxCollider::OnDrawGizmos() {
  constexpr Color kGreen{0, 1, 0, 1};
  // Drawn in world space, so the scale is applied by hand.
  Gizmos::Box(Object().ToWorld(Center), Size * Object().Scale(), kGreen, Object().Rotation());
}

bool CustomBoxCollider::IsInThisBox(const SceneObject& object) const {
  const Vec3 point = Object().ToLocal(object.Position());
  const Bounds box = Bounds::Around(Center, Size);
  return glm::all(glm::greaterThanEqual(point, box.min)) &&
         glm::all(glm::lessThanEqual(point, box.max));
}

}  // namespace Quorvale
