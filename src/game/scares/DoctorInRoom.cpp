/*
 * Runs a trap in stages that are started from outside. StartThis arms it and opens the door,
 * OnPlayerDetact plays the entrance and starts listening to the door, and the next opening pins
 * the camera and leads to the catch. A respawn stops the pin and shuts the door, but the door
 * stays subscribed, so the trap can spring again.
 */
#include "game/scares/DoctorInRoom.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "game/level/Door.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr const char* kEntranceClip = "Go in Room";
constexpr const char* kChargeClip = "Doctor Chase the player";
constexpr float kTurnSeconds = 0.5F;
constexpr float kWatchSeconds = 3;

}  // namespace

QUORVALE_COMPONENT(DoctorInRoom);

void DoctorInRoom::Describe(Description<DoctorInRoom>& type) {
  type.Field("ThisMainAni", &DoctorInRoom::ThisMainAni).Required();
  type.Field("CameraStick", &DoctorInRoom::CameraStick).Required();
  type.Field("PlayerDetact1", &DoctorInRoom::PlayerDetact1).Required();
  type.Field("LightObj", &DoctorInRoom::LightObj).Required();
  type.Field("RoomDoor", &DoctorInRoom::RoomDoor).Required();
  type.Field("PlayerDieTime", &DoctorInRoom::PlayerDieTime);
  type.Operation("StartThis", &DoctorInRoom::StartThis);
  type.Operation("OnPlayerDetact", &DoctorInRoom::OnPlayerDetact);
}

void DoctorInRoom::StartThis() {
  PlayerDetact1->SetActive(true);
  RoomDoor->SetDoorState(true);
}

void DoctorInRoom::OnPlayerDetact() {
  // The player has more than one collider, and they may cross the line in the same step.
  if (!PlayerDetact1 || PlayerDetact1->Doomed()) return;
  ThisMainAni->Play(kEntranceClip);
  PlayerDetact1->Destroy();
  LightObj->SetActive(true);
  RoomDoor->isLocked = false;
  RoomDoor->NeedToFinishObjective = false;
  // Added only now, so the opening in StartThis cannot set off the charge.
  RoomDoor->OnDoorOpen.Add(this, &DoctorInRoom::OnPlayerOpenDoor);
  // A watch time above 0 makes the camera hand the look back by itself, here after 0.5 + 3 = 3.5
  // real seconds.
  TouchpadFPSLook::Instance->CameraLookAt(&Object(), kTurnSeconds, kWatchSeconds);
  StartRoutine(CloseDoorBehindDoctor());
}

Routine DoctorInRoom::CloseDoorBehindDoctor() {
  co_await GameSeconds(1);
  RoomDoor->SetDoorState(false);
}

void DoctorInRoom::OnPlayerOpenDoor() {
  // A second pin could never be stopped, and would hold the camera for good.
  if (stickCamera_.Running()) return;
  TakeControl(Control::Hud | Control::Interaction | Control::Hands);
  // The handle serves twice: it blocks a second charge while it runs, and the respawn stops the
  // pin through it.
  stickCamera_ = StartRoutine(PinCamera(CameraStick));
  UIManager::Instance->OnRespawnEvent.Add(this, &DoctorInRoom::OnRespawnDIR);
  StartRoutine(Charge());
}

Routine DoctorInRoom::Charge() {
  co_await RealSeconds(1);
  ThisMainAni->Play(kChargeClip);
  Object().Get<AudioSource>()->Play();
  // The catch comes 1 + PlayerDieTime real seconds after the door opens.
  co_await RealSeconds(PlayerDieTime);
  PlaySceneManager::Instance->CatchByDoctor();
}

// The respawn itself gives back the HUD and the camera.
void DoctorInRoom::OnRespawnDIR() {
  // Each charge adds this handler again, so it must go here or the next respawn would run it
  // twice.
  UIManager::Instance->OnRespawnEvent.Remove(this, &DoctorInRoom::OnRespawnDIR);
  stickCamera_.Stop();
  ThisMainAni->Play(kEntranceClip);
  RoomDoor->SetDoorState(false);
  GiveControl(Control::Interaction | Control::Hands);
}

}  // namespace Quorvale
