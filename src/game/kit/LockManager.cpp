/*
 * Runs the padlock's dial. Start turns the mark to a random angle, Update swings the needle until
 * a tap or click ends, and Judge compares the two: a miss plays a rattle and holds the needle for
 * a while, a hit opens the chest and hides the lock.
 */
#include "game/kit/LockManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "game/core/AudioManager.h"
#include "game/kit/Containers.h"

namespace Quorvale {
namespace {

constexpr int kSweep = 80;
constexpr float kTolerance = 19;
constexpr float kLockOutSeconds = 2;
constexpr int kRattles = 2;

float Roll(const SceneObject& object) { return EulerAngles(object.LocalRotation()).z; }

bool TapEnded() {
  const Input& input = Service<Input>();
  return input.Released(Key::MouseLeft) ||
         std::ranges::count(input.Pointers(), PointerPhase::Up, &PointerEvent::phase) > 0;
}

}  // namespace

QUORVALE_COMPONENT(LockManager);

void LockManager::Describe(Description<LockManager>& type) {
  type.Field("lockAnim", &LockManager::lockAnim).Required();
  // Judge picks index 0 or 1, so two clips must exist; later ones are not played.
  type.Field("clips", &LockManager::clips).AtLeast(kRattles);
  type.Field("lockItem", &LockManager::lockItem).Required();
  type.Field("rotatableItem", &LockManager::rotatableItem).Required();
  type.Field("lockObject", &LockManager::lockObject).Required();
  type.Field("treasureScript", &LockManager::treasureScript).Required();
  type.Field("offset", &LockManager::offset);
  type.Operation("OpenTreasure", &LockManager::OpenTreasure);
}

void LockManager::Start() {
  lockItem->SetLocalRotation(Euler(0, 0, static_cast<float>(Random::Range(-kSweep, kSweep))));
  angle = SignedDegrees(Roll(*rotatableItem));
}

void LockManager::Update() {
  if (!selected) SwingNeedle();
  if (TapEnded()) Judge();
}

void LockManager::SwingNeedle() {
  angle += (state ? offset : -offset) * Time::Delta();
  rotatableItem->SetLocalRotation(Euler(0, 0, angle));
  // The sign sets the direction, rather than a toggle: a needle that has overshot to 82 and is
  // still past 80 a frame later keeps turning back.
  if (std::abs(angle) >= kSweep) state = angle < 0;
}

void LockManager::Judge() {
  selected = true;
  // Measured the short way round: rolls of 350 and 5 degrees are 15 apart, which is a hit.
  if (std::abs(DeltaAngle(Roll(*rotatableItem), Roll(*lockItem))) > kTolerance) {
    lockAnim->Play(clips.at(Random::Range(0, kRattles)));
    AudioManager::Instance->Play_PadlockTry();
    StartRoutine(After(kLockOutSeconds, Clock::Game, [this] { SetSelectable(); }));
  } else if (std::exchange(isLocked, false)) {
    OpenTreasure();
    lockObject->SetActive(false);
  }
}

void LockManager::OpenTreasure() {
  SetEnabled(false);
  treasureScript->Open();
}

}  // namespace Quorvale
