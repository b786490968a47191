// The kit's furniture with something inside, whose collider stays off until it has been opened.
#pragma once

#include "game/kit/KeyLock.h"

namespace Quorvale {

class DrawerScript : public KeyLock {
 public:
  static void Describe(Description<DrawerScript>& type);

  void Start() override;
  void Interact();

  Ref<SceneObject> itemInDrawer;
};

// Opens once, and then removes itself.
class CabinetScript : public Component {
 public:
  static void Describe(Description<CabinetScript>& type);

  void Start() override;
  void Open();

  bool isOpened = false;
  Ref<SceneObject> itemInCabinet;

 private:
  Routine SwingOpen();
};

// Opened by the LockManager of its padlock.
class ChestScript : public Component {
 public:
  static void Describe(Description<ChestScript>& type);

  void Start() override;
  void Open();

  bool isOpened = false;
  Ref<SceneObject> Cover;
  Ref<Collider> collider;
  Ref<SceneObject> itemInChest;
};

}  // namespace Quorvale
