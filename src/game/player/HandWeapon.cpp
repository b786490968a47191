/*
 * Decides whether a mouse click counts as an attack, and applies a weapon's damage to a demon that
 * a ray through the crosshair meets.
 */
#include "game/player/HandWeapon.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/ui/Ui.h"
#include "game/kit/DemonScript.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {

void HandWeapon::Describe(Description<HandWeapon>& type) {
  type.Field("Damage", &HandWeapon::Damage);
}

bool HandWeapon::TakeAttackClick() const {
  if (!isGrabbed || !AdvancedGameManager::isPcControls) return false;
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  if (hero.isHiding || !Service<Input>().Released(Key::MouseLeft)) return false;
  // Reading the busy flag also clears it: a busy hero loses this click, and the next one attacks.
  return !std::exchange(hero.isHeroBusy, false);
}

void HandWeapon::StrikeThroughCrosshair(float reach) const {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const Ray ray = camera->ScreenRay(Service<Ui>().CenterOf(*GameCanvas::Instance->Crosshair));
  const auto hit = Service<Physics>().Raycast(ray.origin, ray.direction, reach);
  // A miss, or a hit on an object without a DemonScript, ends here with no effect.
  if (auto* demon = hit ? hit->collider->Object().Get<DemonScript>() : nullptr) {
    demon->GetDamageByPistolOrBaseBallStick(static_cast<float>(Damage));
  }
}

}  // namespace Quorvale
