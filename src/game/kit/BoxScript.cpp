/*
 * One call serves for both picking up and dropping: it flips isHolding, copies it to the hero, and
 * turns the box from a falling body into a kinematic child of the camera, or back.
 */
#include "game/kit/BoxScript.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/player/CameraLook.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

QUORVALE_COMPONENT(BoxScript);

void BoxScript::Describe(Description<BoxScript>& type) {
  type.Operation("Interact", &BoxScript::Interact);
}

void BoxScript::Interact() {
  constexpr float kLift = 0.2F;
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  // The flags differ when the hero carries another box: this one has false, he has true, and
  // nothing happens. They agree when his hands are empty or hold this box.
  if (isHolding != hero.isHoldingBox) return;
  isHolding = !isHolding;
  hero.isHoldingBox = isHolding;

  SceneObject& box = Object();
  Ref(box.Get<BoxCollider>())->SetEnabled(!isHolding);
  const Ref<Rigidbody> body = box.Get<Rigidbody>();
  body->isKinematic = isHolding;
  body->useGravity = !isHolding;
  box.SetParent(isHolding ? &CameraLook::Instance->Object() : nullptr);
  if (isHolding) box.SetLocalPosition(box.LocalPosition() + box.Up() * kLift);
  AudioManager::Instance->Play_Item_Grab();
}

}  // namespace Quorvale
