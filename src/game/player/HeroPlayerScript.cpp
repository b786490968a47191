/*
 * Keeps the player's health, his capture by an enemy and the change of what he holds, and passes
 * each result on to the canvas, the camera shake and the weapons. A catch starts a timer that
 * kills him unless enough taps lead to Escape first; the flag isCaughtByEnemy decides which of the
 * two counts. A change of hands is only a request at first, carried out after a short wait or at
 * once when hiding disables the object.
 */
#include "game/player/HeroPlayerScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/items/HideSpotInteractable.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/BaseballScript.h"
#include "game/player/CameraLook.h"
#include "game/player/FirstPersonController.h"
#include "game/player/FlashLightScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/PistolScript.h"
#include "game/player/TouchpadFPSLook.h"

namespace Quorvale {
namespace {

constexpr float kHitShake = 0.2F;
constexpr float kDeathShake = 0.7F;
constexpr float kStruggleShake = 0.25F;
// By then the hands have dipped out of sight.
constexpr float kHandSwitchSeconds = 0.3F;
constexpr float kHideHandsSeconds = 0.1F;

}  // namespace

QUORVALE_COMPONENT(HeroPlayerScript);

void HeroPlayerScript::Describe(Description<HeroPlayerScript>& type) {
  using Hero = HeroPlayerScript;
  type.Field("firstPersonController", &Hero::firstPersonController).Required();
  type.Field("characterController", &Hero::characterController).Required();
  type.Field("MainCamera", &Hero::MainCamera).Required();
  type.Field("DemonComingPoint", &Hero::DemonComingPoint);
  type.Field("Health", &Hero::Health);
  type.Field("FPSHands", &Hero::FPSHands).Required();
  type.Field("FlashLight", &Hero::FlashLight).Required();
  type.Field("Hand_FlashLight", &Hero::Hand_FlashLight).Required();
  type.Field("Hand_Pistol", &Hero::Hand_Pistol).Required();
  type.Field("Hand_Baseball", &Hero::Hand_Baseball).Required();
  type.Field("Hand_Key", &Hero::Hand_Key).Required();
  type.Operation("CarryLadder",
                 [](Hero& hero, Ref<SceneObject> ladder) { hero.Carrying_Ladder = ladder; });
  type.Operation("ActivatePlayer", &Hero::ActivatePlayer);
  type.Operation("DeactivatePlayer", &Hero::DeactivatePlayer);
  type.Operation("Take_BaseballBat_OnHand", &Hero::Take_BaseballBat_OnHand);
  type.Operation("Take_Pistol_OnHand", &Hero::Take_Pistol_OnHand);
  type.Operation("ToggleHandObjects", &Hero::ToggleHandObjects);
  type.Operation("Grab_Key", &Hero::Grab_Key);
  type.Operation("ChangeTag", &Hero::ChangeTag);
  type.Operation("SetHeroBusy", &Hero::SetHeroBusy);
}

void HeroPlayerScript::Awake() { Instance = this; }

void HeroPlayerScript::Start() {
  Time::SetScale(1);
  GameCanvas::Instance->UpdateHealth();
}

void HeroPlayerScript::Update() {
  // The struggle runs only while he is caught and the game allows tapping free. The shake is
  // renewed in each such frame, so it does not fade until he is loose.
  if (!isCaughtByEnemy || !AdvancedGameManager::Instance->canPlayerEscapeByClickEnough) return;
  CameraLook::Instance->fCamShakeImpulse = kStruggleShake;
  if (Service<Input>().Pressed(Key::MouseLeft)) GameCanvas::Instance->Click_Escape();
}

// Hiding switches this object off, which ends the routine that would have finished the switch.
void HeroPlayerScript::OnDisable() {
  if (isHiding) FinishHandSwitch();
}

void HeroPlayerScript::ActivatePlayer() {
  // Turns him back to his parent's orientation, which callers that want to keep his facing avoid
  // through ActivatePlayerInputs.
  Object().SetLocalRotation({});
  SetMovement(true);
}

void HeroPlayerScript::DeactivatePlayer() { SetMovement(false); }

void HeroPlayerScript::ActivatePlayerInputs() {
  SetMovement(true);
  firstPersonController->isSprinting = false;
}

void HeroPlayerScript::SetMovement(bool enabled) {
  firstPersonController->SetEnabled(enabled);
  characterController->SetEnabled(enabled);
}

void HeroPlayerScript::GetDamage(int damage) {
  GameCanvas& hud = *GameCanvas::Instance;
  // Cleared before anything else, so a catch timer that is still running finds him free and does
  // no further damage.
  isCaughtByEnemy = false;
  // Health stays within 0 and 100: 30 less a damage of 40 gives 0, not -10.
  Health = std::clamp(Health - damage, 0, kFullHealth);
  hud.Show_Blood_Effect();
  hud.Panel_ClickToEscape->SetActive(false);
  hud.UpdateHealth();
  TouchpadFPSLook::Instance->fCamShakeImpulse = Health > 0 ? kHitShake : kDeathShake;
  if (Health > 0) return;

  DeactivatePlayer();
  hud.Show_GameOverPanel();
  for (const auto& hand : {FPSHands, Hand_FlashLight, Hand_Pistol, Hand_Key}) {
    hand->SetActive(false);
  }
}

void HeroPlayerScript::Get_Health(int amount) {
  // The same limits hold for healing: 80 plus the default 50 gives 100.
  Health = std::clamp(Health + amount, 0, kFullHealth);
  GameCanvas::Instance->UpdateHealth();
  GameCanvas::Instance->IncreaseHealth();
}

void HeroPlayerScript::GetCaught() {
  // He could neither struggle nor die in a hiding place, where nothing of him runs.
  if (isHiding) hidingPlace->Leave();
  isCaughtByEnemy = true;
  GameCanvas::Instance->Image_CaughtBlood->SetActive(true);
  GameCanvas::Instance->Panel_ClickToEscape->SetActive(true);
  // Restarting replaces a timer left from an earlier catch, which could otherwise run out early in
  // this one.
  Restart(catchTimer_, RunOutOfTime());
}

Routine HeroPlayerScript::RunOutOfTime() {
  co_await GameSeconds(AdvancedGameManager::Instance->durationForClickingTime);
  // Neither Escape nor GetDamage stops the timer, so the flag is tested after the wait. Damage of
  // full health brings any remaining health to 0.
  if (isCaughtByEnemy) GetDamage(kFullHealth);
}

void HeroPlayerScript::Escape() {
  isCaughtByEnemy = false;
  ActivatePlayer();
  GameCanvas::Instance->Image_CaughtBlood->SetActive(false);
}

void HeroPlayerScript::Take_BaseballBat_OnHand() { SwitchHand(Held::Bat); }

void HeroPlayerScript::Take_Pistol_OnHand() { SwitchHand(Held::Pistol); }

void HeroPlayerScript::Take_Key_OnHand(int keyID) {
  // The key's number changes at once, while its model appears only when the switch is finished.
  currentKeyIdinHands = keyID;
  SwitchHand(Held::Key);
}

// Plays the clip of the hands and leaves the swap for 0.3 seconds later. Another request within
// that time overwrites the first and restarts the wait, so only the last object asked for comes
// up.
void HeroPlayerScript::SwitchHand(Held next) {
  Ref(FPSHands->Children().at(0)->Get<ClipPlayer>())->Play();
  comingToHand_ = next;
  Restart(handSwitch_, After(kHandSwitchSeconds, Clock::Game, [this] { FinishHandSwitch(); }));
}

void HeroPlayerScript::FinishHandSwitch() {
  // Taking the request out empties it, so it is carried out once, whether the timer or OnDisable
  // gets here first. With nothing pending the call does nothing.
  const std::optional<Held> held = std::exchange(comingToHand_, std::nullopt);
  if (!held) return;
  // These flags decide which weapon the hit button and the mouse use; a key turns both off.
  // Enabling an empty pistol can also start its reload through OnEnable.
  PistolScript::Instance->SetEnabled(held == Held::Pistol);
  BaseballScript::Instance->SetEnabled(held == Held::Bat);

  GameCanvas& hud = *GameCanvas::Instance;
  switch (*held) {
    case Held::Bat:
      ShowOnly(Hand_Baseball);
      hud.Activate_FiringButton();
      hud.Switch_HitButtonToBaseball();
      break;
    case Held::Pistol:
      ShowOnly(Hand_Pistol);
      hud.Activate_FiringButton();
      hud.Switch_HitButtonToPistol();
      break;
    case Held::Key:
      ShowOnly(Hand_Key);
      hud.Deactivate_FiringButton();
      hud.Deactivate_PistolPanel();
      break;
  }
}

// Passing one of the four models shows it and hides the other three; an object that is none of
// them would hide all four.
void HeroPlayerScript::ShowOnly(const Ref<SceneObject>& hand) {
  for (const auto& each : {Hand_Baseball, Hand_FlashLight, Hand_Key, Hand_Pistol}) {
    each->SetActive(each == hand);
  }
}

Routine HeroPlayerScript::HideHands() {
  co_await GameSeconds(kHideHandsSeconds);
  FPSHands->SetActive(false);
}

void HeroPlayerScript::ToggleHandObjects() { StartRoutine(HideHands()); }

// While the tag is off, a search for the tag "Player" does not find him.
void HeroPlayerScript::ChangeTag(bool hide) { Object().tag = hide ? "Untagged" : "Player"; }

}  // namespace Quorvale
