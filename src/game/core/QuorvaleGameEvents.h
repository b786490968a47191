// The events through which the game's components talk without knowing each other.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Quorvale {

// Forward declarations are enough here, since the events carry only references to these classes.
class Door;
class FirstPersonController;
class InteractableItemBase;
class PickableItemBase;
class TouchpadFPSLook;
// A scoped enum has a fixed underlying type, so it can be passed by value without its list of
// values.
enum class ItemType;

// The events are static and outlast any scene, so a subscriber should pair Add with RemoveAll, as
// TimedEventsController does in OnEnable and OnDisable.
struct QuorvaleGameEvents {
  static inline Event<Ref<FirstPersonController>> OnPlayerInitialized;
  static inline Event<Ref<FirstPersonController>> OnPlayerDied;
  static inline Event<Ref<TouchpadFPSLook>> OnCameraInitialized;
  static inline Event<Vec3> OnPlayerPositionChangedIn_2_Seconds;
  static inline Event<Vec3> OnPlayerPositionChangedIn_5_Seconds;
  static inline Event<> onDoctorTrigger;
  static inline Event<Ref<Door>> OnDoorInitialized;

  static inline Event<Ref<PickableItemBase>> OnPickableItemsInitialized;
  static inline Event<Ref<PickableItemBase>> OnPickableItemAvailableToPick;  // Empty for none.
  static inline Event<Ref<PickableItemBase>> OnPickableItemPicked;
  static inline Event<ItemType> OnPickableItemUse;

  static inline Event<Ref<InteractableItemBase>> OnInteractableItemsInitialized;
  static inline Event<Ref<InteractableItemBase>> OnInteractableItemHasBeenInteracted;
  static inline Event<Ref<InteractableItemBase>> OnInteractableItemAvailableToPick;  // Or empty.

  // TimedEventsController answers this by clearing the timed events, so tick subscriptions made
  // before it are gone afterwards.
  static inline Event<> OnGameRetryed;
};

}  // namespace Quorvale
