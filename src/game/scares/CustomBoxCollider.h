// A box in its object's own space that points can be tested against. Physics knows nothing of it.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CustomBoxCollider : public Component {
 public:
  static void Describe(Description<CustomBoxCollider>& type);

  void OnDrawGizmos() override;

  // The faces count as inside.
  bool IsInThisBox(const SceneObject& object) const;

  Vec3 Center;
  Vec3 Size{1};
};

}  // namespace Quorvale
