// The one eased motion behind every fade, swing, slide and pin.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace Quorvale {

class SceneObject;

// A routine made from lambdas. Start it, or name it and then await it: g++ 12 frees a capturing
// lambda twice when it is written inside a co_await, so that form does not compile.
class [[nodiscard]] Motion : public Routine {
 public:
  explicit Motion(Routine routine) : Routine(std::move(routine)) {}

  Call operator co_await() const& { return Routine::operator co_await(); }
  Call operator co_await() const&& = delete;
};

// Calls `step` once a frame, the first time at once, with the smooth step of the elapsed fraction
// and at last with exactly 1; then calls `done`.
Motion Ease(float seconds, Clock clock, std::function<void(float)> step,
            std::function<void()> done = {});

// Calls a function after a wait.
Motion After(float seconds, Clock clock, std::function<void()> action);

// These ease from wherever the object is when they begin.
Routine EaseLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds,
                          Clock clock = Clock::Game);
Routine EaseLocalRotation(Ref<SceneObject> object, Quat to, float seconds,
                          Clock clock = Clock::Game);

}  // namespace Quorvale
