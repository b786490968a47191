/*
 * Raises the timed events from a single endless routine that counts half-second ticks. Start
 * launches it unless it is already running, and a retry or the loading of the home scene drops the
 * subscribers but leaves the routine going.
 */
#include "game/core/TimedEventsController.h"

#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/SceneNames.h"
#include "game/core/TimedGameEvents.h"

namespace Quorvale {
namespace {

constexpr float kFirstWait = 1;
constexpr int kCounterWrap = 1'000'000;

// Each event with its period in ticks, in the order they are raised.
constexpr std::pair<Event<float>*, int> kSchedule[] = {
    {&TimedGameEvents::OnHalfSecondTimedEvent, 1},  {&TimedGameEvents::OnOneSecondTimedEvent, 2},
    {&TimedGameEvents::OnTwoSecondTimedEvent, 4},   {&TimedGameEvents::OnThreeSecondTimedEvent, 6},
    {&TimedGameEvents::OnFiveSecondTimedEvent, 10},
};

}  // namespace

QUORVALE_COMPONENT(TimedEventsController);

void TimedEventsController::OnEnable() {
  World::Current().OnSceneLoaded.Add(this, &TimedEventsController::OnSceneLoaded);
  QuorvaleGameEvents::OnGameRetryed.Add(this, &TimedEventsController::ResetTimmerEvents);
}

void TimedEventsController::OnDisable() {
  World::Current().OnSceneLoaded.RemoveAll(this);
  QuorvaleGameEvents::OnGameRetryed.RemoveAll(this);
}

void TimedEventsController::Start() {
  // The handle is static, so a second controller finds the loop running and does not double the
  // ticks.
  if (!loop_.Running()) loop_ = StartRoutine(TriggerTimedEvents());
}

void TimedEventsController::ResetTimmerEvents() {
  for (const auto& [event, period] : kSchedule) event->Clear();
}

void TimedEventsController::OnSceneLoaded(const std::string& sceneName) {
  if (sceneName == kHomeScene) ResetTimmerEvents();
}

Routine TimedEventsController::TriggerTimedEvents() {
  // The first tick comes 1 + 0.5 = 1.5 game seconds after the start.
  co_await GameSeconds(kFirstWait);
  // Counts from 1 to the wrap value and then from 1 again, so it cannot overflow.
  for (int counter = 1;; counter = counter % kCounterWrap + 1) {
    co_await GameSeconds(HALF_SECONDS / 1000.0F);
    const float now = Time::Now();
    for (const auto& [event, period] : kSchedule) {
      // Tick 4 raises the half, one and two second events, tick 6 the half, one and three second
      // ones.
      if (counter % period == 0) event->Raise(now);
    }
  }
}

}  // namespace Quorvale
