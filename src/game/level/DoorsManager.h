// The list of the scene's doors, for the Doctor to search and the console to unlock.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Door;

class DoorsManager : public Component {
 public:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  void SetForceAccessAllDoors(bool state);
  void OnDoorInitialized(Ref<Door> newDoor);

  static inline Ref<DoorsManager> Instance;

  std::vector<Ref<Door>> AllDoorsOnScene;
};

}  // namespace Quorvale
