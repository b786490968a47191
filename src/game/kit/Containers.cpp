/*
 * Each container switches off its content's collider at Start and switches it on when opened.
 * Drawer and cabinet share the coroutine Reveal, which stills the highlight, plays the clip and
 * waits one game second before the content can be reached; the chest frees its content in the same
 * call that starts its clip. Only the drawer can be locked, or closed again.
 */
#include "game/kit/Containers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"
#include "game/core/AudioManager.h"
#include "game/items/UniversalItemScript.h"
#include "game/kit/BlinkEffect.h"
#include "game/player/GameCanvas.h"

namespace Quorvale {
namespace {

constexpr float kOpeningSeconds = 1;

void SetReachable(const Ref<SceneObject>& content, bool reachable) {
  // A container may be empty, so null content is skipped; content that is set must carry a
  // Collider.
  if (content) Ref(content->Get<Collider>())->SetEnabled(reachable);
}

void PlayClip(const SceneObject& object, std::string_view clip) {
  Ref(object.Get<ClipPlayer>())->Play(clip);
}

Routine Reveal(Ref<SceneObject> furniture, const char* clip, Ref<SceneObject> content) {
  const Ref<BlinkEffect> blink = furniture->GetInChildren<BlinkEffect>();
  blink->Disable();
  PlayClip(*furniture, clip);
  co_await GameSeconds(kOpeningSeconds);
  blink->SetEnabled(false);
  SetReachable(content, true);
}

}  // namespace

QUORVALE_COMPONENT(DrawerScript);
QUORVALE_COMPONENT(CabinetScript);
QUORVALE_COMPONENT(ChestScript);

void DrawerScript::Describe(Description<DrawerScript>& type) {
  KeyLock::Describe(type);
  type.Field("itemInDrawer", &DrawerScript::itemInDrawer);
  type.Operation("Interact", &DrawerScript::Interact);
}

void DrawerScript::Start() { SetReachable(itemInDrawer, false); }

void DrawerScript::Interact() {
  // BeginTry and the lock stand in the way of opening only; an open drawer closes without either.
  // TurnKey is reached only while the drawer is locked.
  if (!isOpened && !BeginTry()) return;
  if (!isOpened && isLocked && !TurnKey()) {
    AudioManager::Instance->Play_Door_TryOpen();
    GameCanvas::Instance->ShowWarningPanel("Locked! Find the key.");
    return;
  }
  isOpened = !isOpened;
  AudioManager::Instance->Play_Audio_Drawer_Open();
  if (isOpened) {
    StartRoutine(Reveal(&Object(), "DrawerOpen", itemInDrawer));
  } else {
    PlayClip(Object(), "DrawerClose");
  }
}

void CabinetScript::Describe(Description<CabinetScript>& type) {
  type.Field("itemInCabinet", &CabinetScript::itemInCabinet);
  type.Operation("Open", &CabinetScript::Open);
}

void CabinetScript::Start() { SetReachable(itemInCabinet, false); }

void CabinetScript::Open() {
  // The flag is set before the animation starts, so a second call while the door is still swinging
  // returns here and starts no second routine.
  if (std::exchange(isOpened, true)) return;
  AudioManager::Instance->Play_Audio_Cabinet_Open();
  if (auto* sphere = Object().Get<SphereCollider>()) sphere->SetEnabled(false);
  if (auto* item = Object().Get<UniversalItemScript>()) item->DestroyComponent();
  StartRoutine(SwingOpen());
}

Routine CabinetScript::SwingOpen() {
  // The component goes only after Reveal has finished, when the content can already be reached.
  co_await Reveal(&Object(), "Open", itemInCabinet);
  DestroyComponent();
}

void ChestScript::Describe(Description<ChestScript>& type) {
  type.Field("Cover", &ChestScript::Cover).Required();
  type.Field("collider", &ChestScript::collider).Required();
  type.Field("itemInChest", &ChestScript::itemInChest);
}

void ChestScript::Start() { SetReachable(itemInChest, false); }

void ChestScript::Open() {
  collider->SetEnabled(false);
  isOpened = true;
  AudioManager::Instance->Play_TreasureOpen();
  PlayClip(*Cover, "Chest_Cover_Open");
  SetReachable(itemInChest, true);
}

}  // namespace Quorvale
