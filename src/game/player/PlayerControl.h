// How devices and scripted scenes take the game out of the player's hands, and give it back.
#pragma once

#include "engine/scene/Routine.h"

namespace Quorvale {

class SceneObject;

enum class Control : unsigned {
  Hud = 1U << 0U,          // The play interface, and with it his leave to walk.
  Interaction = 1U << 1U,  // GameCanvas::CanInteract.
  Hands = 1U << 2U,
  Body = 1U << 3U,  // Movement, gravity and his collider.
  Look = 1U << 4U,  // Turning the camera; taking it frees the cursor.
};

constexpr Control operator|(Control a, Control b) {
  return static_cast<Control>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

void TakeControl(Control controls);
void GiveControl(Control controls);
// While something holds him the bag and the map stay shut, since closing them would set him free.
bool IsBodyTaken();

// Detaches the camera from the player, eases it to a viewpoint, which may move, and holds it there
// until the routine is stopped. Stopping it does not attach the camera again.
Routine PinCamera(Ref<SceneObject> viewpoint);

}  // namespace Quorvale
