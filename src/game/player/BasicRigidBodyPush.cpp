/*
 * Listens to the character controller on the same object and turns the hits that pass its filters
 * into impulses on the bodies struck.
 */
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

// A shove goes along the ground only, and nothing is shoved by treading down on it.
void BasicRigidBodyPush::Push(const RaycastHit& hit, const Vec3& moveDirection) const {
  constexpr float kSteepestTread = -0.3F;
  const SceneObject& other = hit.collider->Object();
  // A move with a y of -0.5 is below -0.3 and counts as treading down, so it is dropped; one of
  // -0.2 still shoves.
  if (!canPush || !pushLayers.Has(other.layer) || moveDirection.y < kSteepestTread) return;
  // Things without a rigid body are left alone.
  if (auto* body = other.Get<Rigidbody>()) body->AddImpulse(Flattened(moveDirection) * strength);
}

}  // namespace Quorvale
