// What the links of the story's chain share. Each objective sets the goal line, arms a hint,
// listens for what the player does, and on completion starts the next.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/items/ItemType.h"
#include "game/ui/MapLocatedPoint.h"

namespace Quorvale {

class PlaySceneManager;
class Toggle;

// One line of an objective's check list.
struct ItemCheckData {
  static void Describe(Description<ItemCheckData>& type);

  void isDoneChange(bool done);

  ItemType itemType{};
  bool isDone = false;
  Ref<Toggle> DoneToggle;
};

class Objective : public Referent {
 public:
  bool isFinish = false;

 protected:
  static PlaySceneManager& Director();
  static void SetGoal(const std::string& goal);
  static void ArmHint(const std::string& text, int seconds, std::function<void()> action = {});
  // Shows an object on the map until the hint is disarmed.
  void MarkOnMap(SceneObject& object);

 private:
  void RemoveMarker();

  MapLocatedPoint marker_;
};

}  // namespace Quorvale
