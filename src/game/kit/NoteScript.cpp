/*
 * Shows the note in the HUD and hides it from the world meanwhile. Read does both; Unread brings
 * the model and the collider back.
 */
#include "game/kit/NoteScript.h"

#include "engine/physics/Colliders.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "game/kit/BlinkEffect.h"
#include "game/player/GameCanvas.h"

namespace Quorvale {

QUORVALE_COMPONENT(NoteScript);

void NoteScript::Describe(Description<NoteScript>& type) {
  type.Field("noteText", &NoteScript::noteText);
  type.Field("meshRenderer", &NoteScript::meshRenderer).Required();
  type.Operation("Read", &NoteScript::Read);
}

void NoteScript::Read() {
  // A note already open is left alone, so the HUD is not set up twice.
  if (isReading) return;
  SetReading(true);
  GameCanvas& hud = *GameCanvas::Instance;
  hud.Show_Note(noteText);
  hud.CurrentNote = this;
  hud.LastClickedArea = nullptr;
  // Unread does not turn the blinking on again.
  Ref(Object().GetInChildren<BlinkEffect>())->Disable();
}

void NoteScript::SetReading(bool reading) {
  isReading = reading;
  meshRenderer->SetEnabled(!reading);
  Ref(Object().Get<SphereCollider>())->SetEnabled(!reading);
}

}  // namespace Quorvale
