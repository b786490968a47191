/*
 * Moves the player in and out of a hiding place by switching scene objects: his object, camera and
 * hands go off as the place's camera comes on, and the reverse when he leaves. A tap arrives at
 * Hide through Interact or HideItem::OnClick, and Hide asks SetPlayerInside for the opposite of
 * the hero's isHiding. That flag lives on the hero, so hiding places share it, while the guard
 * time belongs to each place.
 */
#include "game/items/HideSpotInteractable.h"

#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/PlayerControl.h"
#include "game/story/PlaySceneManager.h"

namespace Quorvale {
namespace {

constexpr float kToggleGuardSeconds = 0.25F;

}  // namespace

QUORVALE_COMPONENT(HideSpotInteractable);
QUORVALE_COMPONENT(HideItem);

void HideSpotInteractable::Describe(Description<HideSpotInteractable>& type) {
  InteractableItemBase::Describe(type);
  type.Field("camera", &HideSpotInteractable::camera).Required();
  type.Field("OnHide", &HideSpotInteractable::OnHide);
  type.Field("OnUnHide", &HideSpotInteractable::OnUnHide);
}

void HideSpotInteractable::Start() {
  // The base Start sets itemTransform_, without which ShowHideBlinking records the request but
  // switches nothing, so it has to come first.
  if (HasItemData()) InteractableItemBase::Start();
  ShowHideBlinking(isAvailable);
}

void HideSpotInteractable::Hide() {
  // After a toggle at 10.0 s, calls up to and including 10.25 s are dropped.
  if (Time::Now() <= lastHidingTime_ + kToggleGuardSeconds) return;
  lastHidingTime_ = Time::Now();
  SetPlayerInside(!HeroPlayerScript::Instance->isHiding);
}

void HideSpotInteractable::SetPlayerInside(bool inside) {
  GameCanvas& hud = *GameCanvas::Instance;
  hud.Blink();
  AudioManager::Instance->Play_Audio_Hide();

  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  hero.isHiding = inside;
  if (inside) hero.hidingPlace = this;
  hero.MainCamera->SetActive(!inside);
  hero.Object().SetActive(!inside);
  hero.FPSHands->SetActive(!inside);
  camera->Object().SetActive(inside);

  if (inside) hud.Hide_Warning();
  inside ? hud.Hide_GameUI() : hud.Show_GameUI();
  hud.Button_HideOut->SetActive(inside);
  (inside ? TakeControl : GiveControl)(Control::Interaction);

  (inside ? OnHide : OnUnHide).Raise();
  // The director is optional; without one the player hides just the same.
  if (const auto director = PlaySceneManager::Instance) {
    (inside ? director->OnPlayerHide : director->OnPlayerUnHide).Raise();
  }
  ShowHideBlinking(false);
}

void HideItem::Describe(Description<HideItem>& type) {
  type.Field("playerInRange", &HideItem::playerInRange);
  type.Field("canAccess", &HideItem::canAccess);
  type.Field("OnHideEvent", &HideItem::OnHideEvent);
  type.Operation("SetCanAccess", &HideItem::SetCanAccess);
  type.Operation("SetPlayerInRange", &HideItem::SetPlayerInRange);
  type.Operation("OnClick", &HideItem::OnClick);
}

void HideItem::OnClick() {
  if (!playerInRange || !canAccess) return;
  Ref(Object().Get<HideSpotInteractable>())->Hide();
  OnHideEvent.Raise();
}

}  // namespace Quorvale
