// A chest's timing padlock. A needle swings across a dial, and the player has to let go of a tap or
// click while it points at the mark.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class ChestScript;
class ClipPlayer;

class LockManager : public Component {
 public:
  static void Describe(Description<LockManager>& type);

  void Start() override;
  void Update() override;

  void OpenTreasure();
  void SetSelectable() { selected = false; }

  Ref<ClipPlayer> lockAnim;
  std::vector<std::string> clips;  // The rattles of a miss.
  bool isLocked = true;
  Ref<SceneObject> lockItem;       // The mark.
  Ref<SceneObject> rotatableItem;  // The needle.
  Ref<SceneObject> lockObject;
  Ref<ChestScript> treasureScript;
  float angle = 0;
  float offset = 0;       // The needle's speed, in degrees a second.
  bool state = false;     // Whether the angle is growing.
  bool selected = false;  // Whether the needle has been stopped.

 private:
  void SwingNeedle();
  void Judge();
};

}  // namespace Quorvale
