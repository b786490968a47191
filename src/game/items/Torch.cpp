/*
 * Collecting the torch goes through the base class first, then plays the grab sound, switches on
 * the light that the hero carries and tells its script. The object in the world is destroyed last.
 */
#include "game/items/Torch.h"

#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/player/FlashLightScript.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

QUORVALE_COMPONENT(Torch);

void Torch::Describe(Description<Torch>& type) {
  PickableItemBase::Describe(type);
  type.Operation("SetCanAccess", &Torch::SetCanAccess);
}

void Torch::Start() {
  StartIfComplete();
  ShowHideBlinking(isAvailable);
}

void Torch::CollectItem() {
  PickableItemBase::CollectItem();
  AudioManager::Instance->Play_Item_Grab();
  HeroPlayerScript::Instance->FlashLight->SetEnabled(true);
  FlashLightScript::Instance->Grabbed();
  Object().Destroy();
}

}  // namespace Quorvale
