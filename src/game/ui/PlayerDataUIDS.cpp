/*
 * Turns clicks on the two HUD buttons into the use of an item from the bag. Initilize connects the
 * buttons, and each handler applies its effect only after the inventory reports that an item was
 * used.
 */
#include "game/ui/PlayerDataUIDS.h"

#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "game/items/InventoryManager.h"
#include "game/player/HeroPlayerScript.h"
#include "game/story/HeartBeatsMan.h"

namespace Quorvale {

void PlayerDataUIDS::Describe(Description<PlayerDataUIDS>& type) {
  type.Field("HealthBtn", &PlayerDataUIDS::HealthBtn).Required();
  type.Field("BloodPresureBtn", &PlayerDataUIDS::BloodPresureBtn).Required();
  type.Field("LowBPEffectPanel", &PlayerDataUIDS::LowBPEffectPanel).Required();
}

void PlayerDataUIDS::Initilize() {
  HealthBtn->OnClick.Add(this, &PlayerDataUIDS::OnHealthBtnCE);
  BloodPresureBtn->OnClick.Add(this, &PlayerDataUIDS::OnBloodPresureBtnCE);
}

void PlayerDataUIDS::OnHealthBtnCE() {
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  // Checked before the bag is touched, so that a kit is not spent at full health.
  if (hero.Health >= HeroPlayerScript::kFullHealth) return;
  if (InventoryManager::Instance->Use_Item_if_has(ItemType::MedKit)) hero.Get_Health();
}

void PlayerDataUIDS::OnBloodPresureBtnCE() {
  // Without medicine the blood pressure stays as it is.
  if (InventoryManager::Instance->Use_Item_if_has(ItemType::BPMedicine)) {
    HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
  }
}

}  // namespace Quorvale
