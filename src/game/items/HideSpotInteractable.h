// A place to hide in. The player leaves the world while he is inside, and sees through the place's
// own camera.
#pragma once

#include "game/items/ItemBase.h"

namespace Quorvale {

class Camera;

class HideSpotInteractable : public InteractableItemBase {
 public:
  static void Describe(Description<HideSpotInteractable>& type);

  void Start() override;
  void Interact() override { Hide(); }

  // Takes the player in, or out if he is hiding. A second call within a moment is refused.
  void Hide();
  // Takes him out, however lately he came in.
  void Leave() { SetPlayerInside(false); }

  Ref<Camera> camera;
  Event<> OnHide;
  Event<> OnUnHide;

 private:
  void SetPlayerInside(bool inside);

  float lastHidingTime_ = 0;
};

// Passes a tap on to the hiding place on its object, once two things have allowed that.
class HideItem : public Component {
 public:
  static void Describe(Description<HideItem>& type);

  // Neither permission can be taken back.
  void SetCanAccess(bool /*state*/) { canAccess = true; }
  void SetPlayerInRange(bool /*state*/) { playerInRange = true; }
  void OnClick();

  bool playerInRange = false;
  bool canAccess = false;
  Event<> OnHideEvent;
};

}  // namespace Quorvale
