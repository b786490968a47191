// Lets the character controller on the same object shove loose things that it walks into.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

struct RaycastHit;

class BasicRigidBodyPush : public Component {
 public:
  static void Describe(Description<BasicRigidBodyPush>& type);

  void Awake() override;

  LayerMask pushLayers;
  bool canPush = false;
  float strength = 1.1F;

 private:
  void Push(const RaycastHit& hit, const Vec3& moveDirection) const;
};

}  // namespace Quorvale
