#include "game/player/BasicRigidBodyPush.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(BasicRigidBodyPush);

void BasicRigidBodyPush::Describe(Description<BasicRigidBodyPush>& type) {
  type.Field("pushLayers", &BasicRigidBodyPush::pushLayers);
  type.Field("canPush", &BasicRigidBodyPush::canPush);
  type.Field("strength", &BasicRigidBodyPush::strength);
}

void BasicRigidBodyPush::Awake() {
  Ref(Object().Get<CharacterController>())->OnHit.Add(this, &BasicRigidBodyPush::Push);
}

// The controller reports only what stands in its way, so nothing underfoot is pushed.
void BasicRigidBodyPush::Push(const RaycastHit& hit, const Vec3& moveDirection) const {
  const SceneObject& other = hit.collider->Object();
  if (!canPush || !pushLayers.Has(other.layer)) return;
  if (auto* body = other.Get<Rigidbody>()) body->AddImpulse(moveDirection * strength);
}

}  // namespace Quorvale
