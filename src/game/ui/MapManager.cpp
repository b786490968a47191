/*
 * Runs the floor map: opening and closing it, stepping through the floors and keeping the markers.
 * CurrentSelectedMap is the shared state: the buttons change it, RefreshMapPanel shows the panel
 * of that index, and the markers compare their own floor with it. Opening takes look and body
 * control and hides the game UI, and closing undoes both. Awake publishes Instance, which the
 * markers read for their scale and floor.
 */
#include "game/ui/MapManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/RectTransform.h"
#include "game/player/GameCanvas.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"

namespace Quorvale {
namespace {

constexpr float kPanelFade = 0.5F;

}  // namespace

QUORVALE_COMPONENT(MapManager);
QUORVALE_COMPONENT(MapRoom);

void MapFloor::Describe(Description<MapFloor>& type) {
  type.Field("FloorName", &MapFloor::FloorName);
  type.Field("MapPanel", &MapFloor::MapPanel).Required();
  type.Field("FloorRoomsList", &MapFloor::FloorRoomsList);
}

void MapRoom::Describe(Description<MapRoom>& type) {
  type.Field("RoomNameID", &MapRoom::RoomNameID);
}

void MapManager::Describe(Description<MapManager>& type) {
  type.Field("OpenMapBtn", &MapManager::OpenMapBtn).Required();
  type.Field("CloseBtn", &MapManager::CloseBtn).Required();
  type.Field("LeftBtn", &MapManager::LeftBtn).Required();
  type.Field("RigthBtn", &MapManager::RigthBtn).Required();
  type.Field("MapPanelGroup", &MapManager::MapPanelGroup).Required();
  type.Field("MapCenterPoint", &MapManager::MapCenterPoint).Required();
  type.Field("ScaleDivident", &MapManager::ScaleDivident);
  type.Field("MapFloorList", &MapManager::MapFloorList).Required();
  type.Field("PlayerPoint", &MapManager::PlayerPoint);
  type.Field("DoctorPoint", &MapManager::DoctorPoint);
  type.Field("DefaultPointTemplate", &MapManager::DefaultPointTemplate).Required();
  type.Operation("MapCloseBtnCE", &MapManager::MapCloseBtnCE);
}

void MapManager::Awake() { Instance = this; }

void MapManager::Start() {
  OpenMapBtn->OnClick.Add(this, &MapManager::MapOpenBtnCE);
  CloseBtn->OnClick.Add(this, &MapManager::MapCloseBtnCE);
  LeftBtn->OnClick.Add(this, &MapManager::LeftBtnCE);
  RigthBtn->OnClick.Add(this, &MapManager::RightBtnCE);
  SetActiveCanvasGroup(*MapPanelGroup, false, kPanelFade);

  // The object has to be set before the point is added, since AddNewPoint may work out the floor
  // from it.
  PlayerPoint.OriginObject = &TouchpadFPSLook::Instance->Object();
  AddNewPoint(PlayerPoint);
  AddNewPoint(DoctorPoint);
  // Comes after AddNewPoint, because a tick uses the marker made there. While DoctorPoint has no
  // OriginObject, its ticks leave the marker hidden.
  DoctorPoint.StartRefreshContinue();
}

// Makes the marker below MapCenterPoint but does not place it; that waits for the next refresh.
// The list holds a reference to the caller's record, not a copy.
void MapManager::AddNewPoint(MapLocatedPoint& newLocatedPoint) {
  MapLocatedPoint& point = newLocatedPoint;
  // Records are told apart by address, so two with equal contents get a marker each.
  if (std::ranges::count(AllLocationPoint, Ref(&point)) > 0) return;
  if (!point.PointTemplate) point.PointTemplate = DefaultPointTemplate;
  point.PointTransform =
      Instantiate(*point.PointTemplate, {}, {}, MapCenterPoint.Get()).Get<RectTransform>();
  // A record that names its floor beforehand keeps it; the number 10 asks for a search.
  if (point.MapFloorNumber == MapLocatedPoint::kFindFloor) point.FindFloor();
  AllLocationPoint.emplace_back(&point);
}

// Destroys the marker's object but leaves the record to its owner. A record that is not listed is
// ignored.
void MapManager::RemovePoint(const MapLocatedPoint& locatedPoint) {
  if (std::erase(AllLocationPoint, &locatedPoint) > 0) {
    locatedPoint.PointTransform->Object().Destroy();
  }
}

// Switches the first object with this name, in floor order, and stops there. A name that is not
// found is logged and changes nothing.
void MapManager::ChangeRoomLockState(const std::string& roomName, bool state) {
  for (const MapFloor& floor : MapFloorList) {
    for (const auto& room : floor.FloorRoomsList) {
      if (room->name == roomName) return room->SetActive(state);
    }
  }
  Log::Error("ChangeRoomState Room not found, name: {}", roomName);
}

void MapManager::MapOpenBtnCE() {
  // Must come before the check below, since an open map has itself taken control of the body.
  if (isMapOpen) return MapCloseBtnCE();
  if (IsBodyTaken()) return;
  isMapOpen = true;
  SetActiveCanvasGroup(*MapPanelGroup, true, kPanelFade);
  // The player may have changed floors since the last opening, so the floor is found again before
  // it is selected.
  PlayerPoint.FindFloor();
  CurrentSelectedMap = PlayerPoint.MapFloorNumber;
  RefreshMapPanel();
  TakeControl(Control::Look | Control::Body);
  // Read before Hide_GameUI, so that it tells how things stood before the map opened.
  // MapCloseBtnCE brings the game UI back only if this was true.
  OnResumeNeedToShowPlayUI = GameCanvas::Instance->Is_GameUI_Hide_Self();
  GameCanvas::Instance->Hide_GameUI();
}

void MapManager::MapCloseBtnCE() {
  // A second close does nothing, so control is given back once for each opening.
  if (!std::exchange(isMapOpen, false)) return;
  SetActiveCanvasGroup(*MapPanelGroup, false, kPanelFade);
  GiveControl(Control::Look | Control::Body);
  if (OnResumeNeedToShowPlayUI) GameCanvas::Instance->Show_GameUI();
}

// The index is not checked here or in RightBtnCE; RefreshMapPanel disables the button at either
// end of the list.
void MapManager::LeftBtnCE() {
  --CurrentSelectedMap;
  RefreshMapPanel();
}

void MapManager::RightBtnCE() {
  ++CurrentSelectedMap;
  RefreshMapPanel();
}

// With three floors, the left button is off at index 0 and the right one at index 2.
void MapManager::RefreshMapPanel() {
  const auto floors = std::ssize(MapFloorList);
  for (int i = 0; i < floors; ++i) MapFloorList[i].MapPanel->SetActive(i == CurrentSelectedMap);
  LeftBtn->interactable = CurrentSelectedMap != 0;
  RigthBtn->interactable = CurrentSelectedMap != floors - 1;
  RefreshAllPointLocationAndVisibility();
}

void MapManager::RefreshAllPointLocationAndVisibility() {
  for (const Ref<MapLocatedPoint>& point : AllLocationPoint) {
    if (!point) continue;
    // Settles visibility as well, so hidden markers are moved too.
    point->RefreshLocation();
    if (!point->SyncRotation || !point->OriginObject) continue;
    const Vec3 angles = EulerAngles(point->OriginObject->Rotation());
    Log::Info("rotation ({:.2f}, {:.2f}, {:.2f})", angles.x, angles.y, angles.z);
    // The turn follows the swapped axes of RefreshLocation: a yaw of 0 gives -90 about z, and a
    // yaw of 90 gives -180.
    point->PointTransform->Object().SetRotation(Euler(0, 0, -(angles.y + 90)));
  }
}

// Leaves places and rotations alone, for when just the floor or an item's state has changed.
void MapManager::RefreshAllPointVisiblity() {
  for (const Ref<MapLocatedPoint>& point : AllLocationPoint) {
    if (point) point->RefreshVisibility();
  }
}

void MapManager::SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration) {
  SetShown(group, state, duration, *this);
}

}  // namespace Quorvale
