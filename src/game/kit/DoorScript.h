// The kit's door, swung by a clip. One that has another close by is half of a pair.
#pragma once

#include "game/kit/KeyLock.h"

namespace Quorvale {

class DoorScript : public KeyLock {
 public:
  static void Describe(Description<DoorScript>& type);

  void TryToOpen();
  void UnlockAndOpen();

  bool giveLockMessage = false;
  bool leftDoor = false;

 private:
  DoorScript* FindPartner() const;
  void Swing();
  void Refuse();
};

}  // namespace Quorvale
