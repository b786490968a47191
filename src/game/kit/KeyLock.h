// What the kit's doors and drawers share: a lock that opens to the numbered key in the player's
// hand, and a second's rest between two tries.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class KeyLock : public Component {
 public:
  static void Describe(Description<KeyLock>& type);

  bool isOpened = false;
  bool isLocked = false;
  int KeyID_ToOpen = 0;

 protected:
  static constexpr float kRestSeconds = 1;

  // False if the last try was too recent.
  bool BeginTry();
  // Unlocks, using up the key, if he holds the right one.
  bool TurnKey();

  float lastTimeTry_ = 0;
};

}  // namespace Quorvale
