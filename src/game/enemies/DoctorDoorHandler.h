// Opens the nearest door as the Doctor comes up to it, locked or not, and shuts it once he is clear
// of all doors.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Door;

class DoctorDoorHandler : public Component {
 public:
  static void Describe(Description<DoctorDoorHandler>& type);

  void LateUpdate() override;

  float detectionRange = 3;
  Ref<Door> nearestDoor;  // The one he holds open.
  bool isDoorChecked = false;

 private:
  Door* FindDoorInRange() const;
};

}  // namespace Quorvale
