/*
 * Offers the testers' commands to the console on the same object, which later runs them by name.
 * The table pairs each name with a static function, so a command needs no handler object. Most of
 * them use Tell to pass the order to a manager's current instance.
 */
#include "game/devtools/CheatCodeHandler.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "game/devtools/DebugConsole.h"
#include "game/enemies/DoctorStateManager.h"
#include "game/enemies/PariStateManager.h"
#include "game/level/DoorsManager.h"
#include "game/player/HeroPlayerScript.h"

namespace Quorvale {
namespace {

constexpr Vec3 kCorridorFromStart{-8, 0.23F, 3};

using Cheats = CheatCodeHandler;
// The console compares names without regard to case, so "hideplayer" also works. A new command
// needs a static function and a row here.
constexpr auto kCommands = std::to_array<ConsoleCommand>({
    {"SetPariEnable", "set pari states", Cheats::SetPariActive},
    {"SetPariDisable", "set pari states", Cheats::SetPariDeactivete},
    {"SetDoctorEnable", "set doctor states", Cheats::SetDoctorActive},
    {"SetDoctorDisable", "set doctor states", Cheats::SetDoctorDeactivete},
    {"SetPlayerPostion", "set player postion in coridor", Cheats::SetPlayerPostion},
    {"HidePlayer", "hide player ", Cheats::SetplayerHide},
    {"UnhidePlayer", "Un Hide Player", Cheats::SetPlayerUnHide},
    {"DoorsForceOn", "Force access all door active", Cheats::SetDoorsForceActive},
    {"DoorsForceOff", "Force Access All Door deactive", Cheats::SetDoorsForceDeactive},
});

// Looks at the instance at the moment of the call, as it may come and go with the scene, and calls
// the method only if there is one. SetPariActive thus ends in SetPariState(true) on the current
// PariStateManager.
template <class T, class Method, class... Args>
void Tell(const Ref<T>& subject, Method method, Args... args) {
  if (!subject) return Log::Warning("There is no {} in the scene yet", TypeName<T>());
  (subject.Get()->*method)(args...);
}

}  // namespace

QUORVALE_COMPONENT(CheatCodeHandler);

void CheatCodeHandler::Validate() {
  // Awake uses the console without a test, so a missing one has to be caught here.
  if (Object().Get<DebugConsole>() == nullptr) throw ContentError("needs a DebugConsole beside it");
}

void CheatCodeHandler::Awake() { Object().Get<DebugConsole>()->Offer(kCommands); }

void CheatCodeHandler::SetPariActive() {
  Tell(PariStateManager::instance, &PariStateManager::SetPariState, true);
}

void CheatCodeHandler::SetPariDeactivete() {
  Tell(PariStateManager::instance, &PariStateManager::SetPariState, false);
}

void CheatCodeHandler::SetDoctorActive() {
  Tell(DoctorStateManager::instance, &DoctorStateManager::SetDoctorState, true);
}

void CheatCodeHandler::SetDoctorDeactivete() {
  Tell(DoctorStateManager::instance, &DoctorStateManager::SetDoctorState, false);
}

void CheatCodeHandler::SetPlayerPostion() {
  Log::Info("Postion Set");
  // Tested here and not through Tell, because the call goes to the player's object and not to a
  // method of the script.
  if (!HeroPlayerScript::Instance) return Log::Error("HeroPlayerScript Instance is null!");
  // A local position: it counts from the object's parent, if it has one.
  HeroPlayerScript::Instance->Object().SetLocalPosition(kCorridorFromStart);
}

// Tells the doctor's manager that the player has hidden; nothing here touches the player itself.
void CheatCodeHandler::SetplayerHide() {
  Tell(DoctorStateManager::instance, &DoctorStateManager::OnPlayerHide);
}

void CheatCodeHandler::SetPlayerUnHide() {
  Tell(DoctorStateManager::instance, &DoctorStateManager::OnPlayerUnHide);
}

void CheatCodeHandler::SetDoorsForceActive() {
  // The console echoes log messages while a command runs, so the tester sees this line in the
  // transcript.
  Log::Info("Set Doors Force Active");
  Tell(DoorsManager::Instance, &DoorsManager::SetForceAccessAllDoors, true);
}

void CheatCodeHandler::SetDoorsForceDeactive() {
  Log::Info("Set Doors Force Deactive");
  Tell(DoorsManager::Instance, &DoorsManager::SetForceAccessAllDoors, false);
}

}  // namespace Quorvale
