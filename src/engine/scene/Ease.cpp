/*
 * Turns plain functions into timed routines. The coroutines in the unnamed namespace take theirs
 * by value, so the captures live in the coroutine's frame for as long as it lasts. The two object
 * easings read their starting pose, then await an Ease.
 */
#include "engine/scene/Ease.h"

#include "engine/scene/SceneObject.h"

namespace Quorvale {
namespace {

Routine RunEase(float seconds, Clock clock, std::function<void(float)> step,
                std::function<void()> done) {
  // With no time to run, the loop is skipped, and the end value and `done` come at once.
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta(clock);
    step(SmoothStep(elapsed / seconds));
    co_await NextFrame();
  }
  step(1);
  if (done) done();
}

Routine RunAfter(float seconds, Clock clock, std::function<void()> action) {
  co_await Wait(seconds, clock);
  action();
}

}  // namespace

Motion Ease(float seconds, Clock clock, std::function<void(float)> step,
            std::function<void()> done) {
  return Motion(RunEase(seconds, clock, std::move(step), std::move(done)));
}

Motion After(float seconds, Clock clock, std::function<void()> action) {
  return Motion(RunAfter(seconds, clock, std::move(action)));
}

Routine EaseLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds, Clock clock) {
  const Vec3 from = object->LocalPosition();
  // Capturing by reference holds here, since this frame outlives the Motion named in it.
  const Motion slide =
      Ease(seconds, clock, [&](float t) { object->SetLocalPosition(Lerp(from, to, t)); });
  co_await slide;
}

Routine EaseLocalRotation(Ref<SceneObject> object, Quat to, float seconds, Clock clock) {
  const Quat from = object->LocalRotation();
  const Motion swing =
      Ease(seconds, clock, [&](float t) { object->SetLocalRotation(Lerp(from, to, t)); });
  co_await swing;
}

}  // namespace Quorvale
