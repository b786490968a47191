// What the bat and the pistol share: the mouse button that attacks, and the ray that hurts a demon.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class HandWeapon : public Component {
 public:
  static void Describe(Description<HandWeapon>& type);

  int Damage = 40;
  bool isGrabbed = false;

 protected:
  // Whether the player has asked, with the mouse, for an attack in this frame.
  bool TakeAttackClick() const;
  void StrikeThroughCrosshair(float reach) const;
};

}  // namespace Quorvale
