/*
 * Carries out the bat's swing as a timed routine. Update passes a click to Hit, which starts Swing
 * only when none is running and the inventory is closed. Grabbed readies the HUD and the hands for
 * the bat before it sets isGrabbed.
 */
#include "game/player/BaseballScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/CameraLook.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {
namespace {

constexpr float kWindUpSeconds = 0.5F;
constexpr float kRecoverySeconds = 1;
constexpr float kReach = 3;
constexpr float kShake = 0.25F;

}  // namespace

QUORVALE_COMPONENT(BaseballScript);

void BaseballScript::Describe(Description<BaseballScript>& type) {
  HandWeapon::Describe(type);
  type.Operation("Grabbed", &BaseballScript::Grabbed);
}

void BaseballScript::Awake() { Instance = this; }

void BaseballScript::Update() {
  if (TakeAttackClick()) Hit();
}

void BaseballScript::Grabbed() {
  GameCanvas::Instance->Switch_HitButtonToBaseball();
  GameCanvas::Instance->Activate_FiringButton();
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  hero.FPSHands->SetActive(true);
  hero.ShowOnly(hero.Hand_Baseball);
  isGrabbed = true;
}

void BaseballScript::Hit() {
  // A running swing swallows further hits, so the next can start 1.5 seconds after the last: 0.5
  // of wind-up and 1 of recovery.
  if (isHitting() || InventoryManager::Instance->isInventoryOpened) return;
  swing_ = StartRoutine(Swing());
}

Routine BaseballScript::Swing() {
  Ref(HeroPlayerScript::Instance->Hand_Baseball->Get<ClipPlayer>())->Play("Hitting");
  co_await GameSeconds(kWindUpSeconds);
  // The strike follows the wind-up, so it goes by the aim at that moment and not at the click.
  StrikeThroughCrosshair(kReach);
  AudioManager::Instance->Play_Audio_BaseBallHit();
  CameraLook::Instance->fCamShakeImpulse = kShake;
  co_await GameSeconds(kRecoverySeconds);
}

}  // namespace Quorvale
