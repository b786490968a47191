// The bat in the player's hand.
#pragma once

#include "game/player/HandWeapon.h"

namespace Quorvale {

class BaseballScript : public HandWeapon {
 public:
  static void Describe(Description<BaseballScript>& type);

  void Awake() override;
  void Update() override;

  void Grabbed();
  void Hit();
  // True through the wind-up and the recovery, since the handle runs until the whole routine ends.
  bool isHitting() const { return swing_.Running(); }

  static inline Ref<BaseballScript> Instance;

 private:
  Routine Swing();

  // Kept so that Hit can turn down a second, overlapping swing.
  RoutineHandle swing_;
};

}  // namespace Quorvale
