/*
 * Handles the call button and arrows of one landing, while the doors and lamps come from LiftGate.
 * A call is passed to the cabin in Main, which ElevatorMan sets in its Awake and which then drives
 * this landing's doors, lamps and arrows during the trip.
 */
#include "game/level/FloorLiftStation.h"

#include "engine/scene/Description.h"
#include "game/items/InteractCalling.h"
#include "game/level/ElevatorMan.h"
#include "game/ui/SubtitleType.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

// Half the time the cabin's own doors take, so the landing's leaves finish first when both open
// together.
constexpr float kSlideSeconds = 1.5F;

}  // namespace

QUORVALE_COMPONENT(FloorLiftStation);

void FloorLiftStation::Describe(Description<FloorLiftStation>& type) {
  LiftGate::Describe(type);
  type.Field("OuterDoor0", &FloorLiftStation::leaf0_).Required();
  type.Field("OuterDoor1", &FloorLiftStation::leaf1_).Required();
  type.Field("UpArrow", &FloorLiftStation::UpArrow).Required();
  type.Field("DownArrow", &FloorLiftStation::DownArrow).Required();
  type.Field("LandingPos", &FloorLiftStation::LandingPos).Required();
  type.Field("floorNumber", &FloorLiftStation::floorNumber);
  type.Field("StationToGO", &FloorLiftStation::StationToGO).Required();
  type.Field("OnAcess", &FloorLiftStation::OnAcess);
  type.Operation("CallBtnCE", &FloorLiftStation::CallBtnCE);
}

FloorLiftStation::FloorLiftStation() : LiftGate(kSlideSeconds) {}

void FloorLiftStation::Start() { interact->ShowHideBlinking(false); }

void FloorLiftStation::CallBtnCE() {
  interact->ShowHideBlinking(false);
  // Need is checked before power, and a lift that is not needed raises no OnAcess.
  if (!Main->IsNeeded) {
    UIManager::Instance->ShowSubtitle(SubtitleType::DontNeedItNow, 2);
  } else if (Main->HasElecticity) {
    Main->GoToFloor(this);
    // GoToFloor merely starts the trip, so listeners hear of the call and not of an arrival.
    OnAcess.Raise(this, kCalled);
  } else {
    UIManager::Instance->ShowSubtitle(SubtitleType::NoElectricity, 1);
    OnAcess.Raise(this, kNoPower);
  }
}

void FloorLiftStation::ShowArrows(bool up, bool down) {
  UpArrow->SetActive(up);
  DownArrow->SetActive(down);
}

}  // namespace Quorvale
