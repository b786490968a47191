/*
 * Carries riders between landings by closing the doors, moving the cabin in one step and opening
 * up again. The cabin's button and the landings' buttons both end in GoToFloor, which starts
 * Travel for the trip and BlinkArrows for the lamps. CallLiftIE ties them together: while it runs,
 * new calls are ignored and the arrows blink. CanLift objects register themselves in Start; Travel
 * parents those inside the cabin to Body for the jump and hands them back on arrival.
 */
#include "game/level/ElevatorMan.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "game/items/InteractCalling.h"
#include "game/level/FloorLiftStation.h"
#include "game/scares/CustomBoxCollider.h"
#include "game/ui/SubtitleType.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kSlideSeconds = 3;
constexpr float kSecondsBeforeJump = 1;
constexpr float kSecondsBeforeOpening = 0.3F;
constexpr float kBlinkSeconds = 0.8F;

}  // namespace

QUORVALE_COMPONENT(CanLift);
QUORVALE_COMPONENT(ElevatorMan);

void CanLift::Start() {
  // Remembered now, because the cabin becomes the parent during a trip and ResetPrent has to find
  // the way back.
  ParentObject = Object().Parent();
  if (ElevatorMan::Instance) ElevatorMan::Instance->CanLiftObjectsList.emplace_back(this);
}

void CanLift::ResetPrent() { Object().SetParent(ParentObject.Get()); }

void ElevatorMan::Describe(Description<ElevatorMan>& type) {
  LiftGate::Describe(type);
  // The leaves are protected members of LiftGate, so a pointer to them must be formed through the
  // derived class. That is why they are described here and not in LiftGate::Describe.
  type.Field("InnerDoor0", &ElevatorMan::leaf0_).Required();
  type.Field("InnerDoor1", &ElevatorMan::leaf1_).Required();
  type.Field("HasElecticity", &ElevatorMan::HasElecticity);
  type.Field("IsNeeded", &ElevatorMan::IsNeeded);
  type.Field("TravelTime", &ElevatorMan::TravelTime);
  type.Field("Body", &ElevatorMan::Body).Required();
  type.Field("AllLiftStations", &ElevatorMan::AllLiftStations).AtLeast(1);
  type.Field("CurrentStation", &ElevatorMan::CurrentStation).Required();
  type.Field("BGM", &ElevatorMan::BGM).Required();
  type.Field("DetactorInRange", &ElevatorMan::DetactorInRange).Required();
  type.Field("OnLiftAccess", &ElevatorMan::OnLiftAccess);
  type.Field("OnLiftReachAtStation", &ElevatorMan::OnLiftReachAtStation);
  type.Operation("LiftBtnCE", &ElevatorMan::LiftBtnCE);
}

ElevatorMan::ElevatorMan() : LiftGate(kSlideSeconds) {}

void ElevatorMan::Awake() {
  LiftGate::Awake();
  Instance = this;
  // The landings reach the cabin through Main when their call button is pressed, so one that is
  // missing from AllLiftStations has no cabin to call.
  for (const Ref<FloorLiftStation>& station : AllLiftStations) station->Main = this;
}

void ElevatorMan::SetHasElectcity(bool state) {
  HasElecticity = state;
  for (const Ref<FloorLiftStation>& station : AllLiftStations) {
    station->SetLights(state, false);
    station->ShowArrows(false, false);
  }
  SetLights(state, false);
}

void ElevatorMan::LiftBtnCE() {
  if (Travelling()) return;
  if (!HasElecticity) return UIManager::Instance->ShowSubtitle(SubtitleType::NoElectricity, 1);
  if (!IsNeeded) return UIManager::Instance->ShowSubtitle(SubtitleType::DontNeedItNow, 2);
  OnLiftAccess.Raise();
  interact->ShowHideBlinking(false);
  // StationToGO is read after OnLiftAccess, so a listener can still change the destination.
  GoToFloor(CurrentStation->StationToGO);
}

void ElevatorMan::GoToFloor(Ref<FloorLiftStation> target) {
  if (Travelling()) return;
  BGM->Stop();
  SetLights(true, false);
  // The cabin is already there: the doors open at once, with no trip and no OnLiftReachAtStation.
  if (target->floorNumber == CurrentStation->floorNumber) return OpenAt(target);
  // Must be set before BlinkArrows starts, as its loop lasts only while Travelling is true.
  CallLiftIE = StartRoutine(Travel(target));
  StartRoutine(BlinkArrows(target));
}

Routine ElevatorMan::Travel(Ref<FloorLiftStation> target) {
  BGM->Play();
  CloseDoors();
  CurrentStation->CloseDoors();
  co_await GameSeconds(TravelTime / 2);
  AttachRiders();
  co_await GameSeconds(kSecondsBeforeJump);
  // Whoever left the cabin in the last second is let go before the jump, or Body would take him
  // along as its child.
  ReleaseStrays();
  Body->SetPosition(target->LandingPos->Position());
  co_await GameSeconds(TravelTime / 2);
  SetLights(false, true);
  target->SetLights(true, false);
  co_await GameSeconds(kSecondsBeforeOpening);
  OpenAt(target);
  CallLiftIE = {};  // A listener may send the cabin on.
  // Repeated so that isPlayerInLift is up to date when the listeners read it.
  ReleaseStrays();
  OnLiftReachAtStation.Raise(target);
  for (const Ref<CanLift>& rider : std::exchange(ObjectsUnderLift, {})) Release(rider);
}

Routine ElevatorMan::BlinkArrows(Ref<FloorLiftStation> target) {
  // Settled before the first wait, because OpenAt later makes the target the current station. From
  // floor 2 to floor 0 it is true, and the down arrows blink.
  const bool down = target->floorNumber < CurrentStation->floorNumber;
  for (const Ref<FloorLiftStation>& station : AllLiftStations) station->SetLights(false, true);
  for (bool arrowLit = true; Travelling(); arrowLit = !arrowLit) {
    for (const Ref<FloorLiftStation>& station : AllLiftStations) {
      station->ShowArrows(arrowLit && !down, arrowLit && down);
    }
    // The green lamps light while the arrows are dark, and the other way round.
    target->SetLights(!arrowLit, false);
    SetLights(!arrowLit, false);
    co_await GameSeconds(kBlinkSeconds);
  }
  target->SetGreenLight(true);
  for (const Ref<FloorLiftStation>& station : AllLiftStations) station->ShowArrows(false, false);
}

void ElevatorMan::OpenAt(Ref<FloorLiftStation> station) {
  // From here on the cabin's button leads to this landing's StationToGO.
  CurrentStation = station;
  station->OpenDoors();
  OpenDoors();
  station->SetLights(true, false);
}

void ElevatorMan::AttachRiders() {
  for (const Ref<CanLift>& rider : CanLiftObjectsList) {
    if (!rider || !DetactorInRange->IsInThisBox(rider->Object())) continue;
    Log::Info("this entered in lift {}", rider->Object().name);
    ObjectsUnderLift.push_back(rider);
    // As a child of Body the rider moves with it when Travel sets its position.
    rider->Object().SetParent(Body.Get());
    rider->IsInLift = true;
    if (rider->Object().tag == "Player") isPlayerInLift = true;
  }
}

// A player who is caught as the doors close wakes in his ward, and must not be carried from there.
void ElevatorMan::ReleaseStrays() {
  // The list is emptied first and its old content walked, so that push_back does not disturb the
  // loop. If A is still inside and B is not, the list ends as A alone, and B has his old parent
  // back.
  for (const Ref<CanLift>& rider : std::exchange(ObjectsUnderLift, {})) {
    if (rider && DetactorInRange->IsInThisBox(rider->Object())) {
      ObjectsUnderLift.push_back(rider);
    } else {
      Release(rider);
    }
  }
}

void ElevatorMan::Release(const Ref<CanLift>& rider) {
  if (!rider) return;
  Log::Info("this left from lift {}", rider->Object().name);
  rider->ResetPrent();
  rider->IsInLift = false;
  if (rider->Object().tag == "Player") isPlayerInLift = false;
}

}  // namespace Quorvale
