// A prop to look at closely: a tap flies it to the camera and holds the player still, and a second
// tap puts it back. It lands exactly on the camera, so its model must sit ahead of its origin.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class InteractCalling;

class JustSeeThis : public Component {
 public:
  static void Describe(Description<JustSeeThis>& type);

  void Start() override;

  void SetCanAccess(bool state);
  void OnClick();

  bool canAcess = false;  // Also clear while the prop is on its way.
  bool isWatching = false;
  Ref<InteractCalling> interact;
  Event<> OnPickUp;
  Event<> OnPutDown;

 private:
  Routine FlyTo(Vec3 position, Quat rotation);
  void LetGo();

  RoutineHandle flight_;
  Vec3 prevPos_;
  Quat prevRotation_;
};

}  // namespace Quorvale
