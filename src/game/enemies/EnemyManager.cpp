/*
 * Switches the Doctor's object off at Awake and listens for onDoctorTrigger, whose handler
 * switches it on again; the subscription is dropped when this component is disabled.
 */
#include "game/enemies/EnemyManager.h"

#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"

namespace Quorvale {

QUORVALE_COMPONENT(EnemyManager);

void EnemyManager::Describe(Description<EnemyManager>& type) {
  type.Field("doctor", &EnemyManager::doctor).Required();
}

void EnemyManager::Awake() {
  doctor->SetActive(false);
  QuorvaleGameEvents::onDoctorTrigger.Add(this, &EnemyManager::Objective6_onDoctorTrigger);
}

void EnemyManager::OnDisable() { QuorvaleGameEvents::onDoctorTrigger.RemoveAll(this); }

}  // namespace Quorvale
