/*
 * Takes single controls from the player or gives them back, by passing each flag on to the object
 * that owns that control. It keeps no count of who took what, so one call to give undoes several
 * to take. A scripted scene can also pin the camera to a viewpoint through a routine.
 */
#include "game/player/PlayerControl.h"

#include "engine/scene/Ease.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr float kPinSeconds = 2;

// From a catch until the end of its respawn the failure panel holds his interface and his prompt,
// whichever panel or scene closes meanwhile: only the respawn gives them back.
Control HeldByFailure(Control controls) {
  const PlaySceneManager* director = PlaySceneManager::Instance.Get();
  if (director == nullptr || !director->IsGameFinish) return controls;
  constexpr auto kHeld = static_cast<unsigned>(Control::Hud | Control::Interaction);
  // Giving Hud and Body together, 1 | 8 = 9, leaves 9 & ~3 = 8 during a failure: only the body
  // comes back.
  return static_cast<Control>(static_cast<unsigned>(controls) & ~kHeld);
}

void SetControl(Control controls, bool his) {
  // Only giving is filtered; taking works during a failure too.
  if (his) controls = HeldByFailure(controls);
  // Adding a flag that is already in the set changes nothing, which is the test for membership.
  const auto includes = [controls](Control one) { return (controls | one) == controls; };
  if (includes(Control::Hud)) {
    his ? UIManager::Instance->ShowPlayUI() : UIManager::Instance->HidePlayUI();
  }
  if (includes(Control::Interaction)) GameCanvas::Instance->CanInteract = his;
  if (includes(Control::Hands)) HeroPlayerScript::Instance->FPSHands->SetActive(his);
  if (includes(Control::Body)) {
    HeroPlayerScript& hero = *HeroPlayerScript::Instance;
    his ? hero.ActivatePlayer() : hero.DeactivatePlayer();
  }
  if (includes(Control::Look)) TouchpadFPSLook::Instance->isStickRotation = his;
}

}  // namespace

void TakeControl(Control controls) { SetControl(controls, false); }

void GiveControl(Control controls) { SetControl(controls, true); }

bool IsBodyTaken() { return !HeroPlayerScript::Instance->firstPersonController->Enabled(); }

Routine PinCamera(Ref<SceneObject> viewpoint) {
  TouchpadFPSLook::Instance->isStickToController = false;
  const Ref<SceneObject> camera = &TouchpadFPSLook::Instance->Object();
  // The starting pose is read once, but the viewpoint's at each step, so the ease ends at the
  // right place even if the viewpoint moves.
  const Vec3 position = camera->Position();
  const Quat rotation = camera->Rotation();
  const auto approach = [&](float t) {
    camera->SetPose(Lerp(position, viewpoint->Position(), t),
                    Lerp(rotation, viewpoint->Rotation(), t));
  };
  const Motion arrival = Ease(kPinSeconds, Clock::Game, approach);
  co_await arrival;
  // The loop has no end of its own, so whoever starts the routine has to stop it.
  while (true) {
    co_await NextFrame();
    approach(1);
  }
}

}  // namespace Quorvale
