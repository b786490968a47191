// Shows a room's interior while the player's sphere is inside this object's trigger.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class RoomModelsActive : public Component {
 public:
  static void Describe(Description<RoomModelsActive>& type);

  void OnTriggerEnter(Collider& other) override { Show(other, true); }
  void OnTriggerExit(Collider& other) override { Show(other, false); }

  Ref<SceneObject> interior;

 private:
  void Show(const Collider& other, bool shown) const;
};

}  // namespace Quorvale
