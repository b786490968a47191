// The map of the hospital: a panel for each floor, with markers and the rooms that are still shut.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/MapLocatedPoint.h"

namespace Quorvale {

class Button;
class CanvasGroup;

struct MapFloor {
  static void Describe(Description<MapFloor>& type);

  std::string FloorName;
  Ref<SceneObject> MapPanel;
  std::vector<Ref<SceneObject>> FloorRoomsList;  // Each is named after its room.
};

class MapRoom : public Component {
 public:
  static void Describe(Description<MapRoom>& type);

  std::string RoomNameID;
};

class MapManager : public Component {
 public:
  static void Describe(Description<MapManager>& type);
  void Awake() override;
  void Start() override;

  // A record that is listed already keeps its one marker.
  void AddNewPoint(MapLocatedPoint& newLocatedPoint);
  void RemovePoint(const MapLocatedPoint& locatedPoint);
  void ChangeRoomLockState(const std::string& roomName, bool state);

  void MapOpenBtnCE();  // Closes the map if it is open.
  void MapCloseBtnCE();
  void LeftBtnCE();
  void RightBtnCE();
  void RefreshMapPanel();
  void RefreshAllPointLocationAndVisibility();
  void RefreshAllPointVisiblity();
  void SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration);

  static inline Ref<MapManager> Instance;

  int CurrentSelectedMap = 0;
  Ref<Button> OpenMapBtn;
  Ref<Button> CloseBtn;
  Ref<Button> LeftBtn;
  Ref<Button> RigthBtn;
  Ref<CanvasGroup> MapPanelGroup;
  Ref<SceneObject> MapCenterPoint;  // Stands for the world's origin.
  float ScaleDivident = 1;          // Canvas units to the metre.
  std::vector<MapFloor> MapFloorList;
  std::vector<Ref<MapLocatedPoint>> AllLocationPoint;
  MapLocatedPoint PlayerPoint;
  MapLocatedPoint DoctorPoint;
  Asset<Prefab> DefaultPointTemplate;
  bool isMapOpen = false;

 private:
  bool OnResumeNeedToShowPlayUI = false;
};

}  // namespace Quorvale
