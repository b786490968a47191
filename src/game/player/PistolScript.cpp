/*
 * Fires and reloads the pistol, and hands out the rounds of ammunition boxes. Shots, pickups and
 * enabling the component lead to one routine, which waits, moves rounds from the reserve to an
 * empty magazine and plays the reload. While that routine runs the pistol counts as firing, so it
 * is both the pause between shots and the lock during a reload.
 */
#include "game/player/PistolScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/AudioManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/CameraLook.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {
namespace {

constexpr int kMagazineSize = 7;
constexpr float kRange = 100;
constexpr float kShake = 0.3F;
constexpr float kSecondsBetweenShots = 0.75F;
constexpr float kMagazineOutSeconds = 0.4F;
constexpr float kMagazineInSeconds = 1.1F;
constexpr float kEmptyBoxSeconds = 0.25F;

void Animate(std::string_view clip) {
  Ref(HeroPlayerScript::Instance->Hand_Pistol->Get<ClipPlayer>())->Play(clip);
}

}  // namespace

QUORVALE_COMPONENT(PistolScript);
QUORVALE_COMPONENT(PistolAmmoScript);

void PistolScript::Describe(Description<PistolScript>& type) {
  HandWeapon::Describe(type);
  type.Field("AmmoTotal", &PistolScript::AmmoTotal);
  type.Field("AmmoInMag", &PistolScript::AmmoInMag);
  type.Field("fireParticle", &PistolScript::fireParticle).Required();
  type.Operation("Grabbed", &PistolScript::Grabbed);
  type.Operation("CheckAmmoNow", &PistolScript::CheckAmmoNow);
}

void PistolScript::Awake() {
  Instance = this;
  // Remembers the rounds the magazine starts with, which is what a further pistol adds to the
  // reserve.
  AmmoCapacity = AmmoInMag;
}

// Putting the hands away ends a reload that was about to begin.
void PistolScript::OnEnable() {
  if (isGrabbed && AmmoInMag <= 0 && !isFiring()) CheckAmmoNow();
}

void PistolScript::Update() {
  if (TakeAttackClick()) Fire();
}

void PistolScript::Grabbed(bool isGrabbedBefore) {
  // Only the first pistol brings the model and the button up. A later one that he has had before
  // adds 0 rounds, but still plays the sound and reloads an empty magazine.
  if (std::exchange(isGrabbed, true)) {
    AddAmmo(isGrabbedBefore ? 0 : AmmoCapacity);
    return;
  }
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  hero.FPSHands->SetActive(true);
  hero.ShowOnly(hero.Hand_Pistol);
  GameCanvas::Instance->Activate_FiringButton();
  GameCanvas::Instance->Switch_HitButtonToPistol();
}

void PistolScript::AddAmmo(int rounds) {
  AmmoTotal += rounds;
  AudioManager::Instance->Play_Item_Grab();
  ShowAmmo();
  if (AmmoInMag <= 0) CheckAmmoNow();
}

void PistolScript::Fire() {
  if (isFiring() || InventoryManager::Instance->isInventoryOpened) return;
  if (AmmoInMag <= 0) {
    AudioManager::Instance->Play_Audio_PistolEmpty();
    return;
  }
  --AmmoInMag;
  ShowAmmo();
  Animate("Firing");
  CameraLook::Instance->fCamShakeImpulse = kShake;
  AudioManager::Instance->Play_Audio_PistolFire();
  fireParticle->Play();
  StrikeThroughCrosshair(kRange);
  // Started after every shot, even with rounds left, since its wait spaces the shots. After the
  // last round with a reserve, the lock lasts 0.75 + 0.4 + 1.1 = 2.25 seconds.
  CheckAmmo(kSecondsBetweenShots);
}

void PistolScript::CheckAmmo(float time) { Restart(busy_, Reload(time)); }

Routine PistolScript::Reload(float delay) {
  co_await GameSeconds(delay);
  if (AmmoInMag > 0 || AmmoTotal <= 0) co_return;
  Animate("Reloading");
  // A reserve of 10 fills the magazine with 7 and leaves 3; a reserve of 3 gives 3 and leaves 0.
  // The rounds move before the waits, so stopping the routine later loses none.
  AmmoInMag = std::min(AmmoTotal, kMagazineSize);
  AmmoTotal -= AmmoInMag;
  ShowAmmo();
  co_await GameSeconds(kMagazineOutSeconds);
  AudioManager::Instance->Play_Audio_Reload();
  // Nothing follows this wait; it only keeps the pistol locked until the reload is over.
  co_await GameSeconds(kMagazineInSeconds);
}

void PistolScript::ShowAmmo() const {
  GameCanvas::Instance->Update_Text_Ammo(AmmoInMag, AmmoTotal);
}

void PistolAmmoScript::Describe(Description<PistolAmmoScript>& type) {
  type.Field("AmmoCount", &PistolAmmoScript::AmmoCount);
  type.Operation("GrabIt", &PistolAmmoScript::GrabIt);
}

void PistolAmmoScript::GrabIt() {
  // The box stays for another quarter of a second, and a second grab in that time must not add its
  // rounds again.
  if (std::exchange(isGrabbed, true)) return;
  PistolScript::Instance->AddAmmo(AmmoCount);
  StartRoutine(After(kEmptyBoxSeconds, Clock::Game, [this] { Object().Destroy(); }));
}

}  // namespace Quorvale
