// A trap. The player sees the Doctor walk into a side room and shut the door; whenever that door is
// opened afterwards, the Doctor comes out and catches him.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class ClipPlayer;
class Door;

class DoctorInRoom : public Component {
 public:
  static inline Ref<DoctorInRoom> Ins;

  static void Describe(Description<DoctorInRoom>& type);

  void Awake() override { Ins = this; }

  void StartThis();
  void OnPlayerDetact();
  void OnPlayerOpenDoor();

  Ref<ClipPlayer> ThisMainAni;
  Ref<SceneObject> CameraStick;
  Ref<SceneObject> PlayerDetact1;
  Ref<SceneObject> LightObj;
  Ref<Door> RoomDoor;
  float PlayerDieTime = 0;  // From the start of his charge.

 private:
  Routine CloseDoorBehindDoctor();
  Routine Charge();
  void OnRespawnDIR();

  RoutineHandle stickCamera_;
};

}  // namespace Quorvale
