/*
 * Keeps a component's callbacks in step with its flags. Callers change a flag first and Refresh
 * then works out which callback is due, so waking, enabling and disabling share one path. Routines
 * go to the World's scheduler with the component as their owner, and destruction is only queued
 * there.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace Quorvale {

std::string Component::Label() const {
  return fmt::format("{} on {}", Referent::Label(), object_ ? object_->Label() : "nothing");
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (awake_) Refresh();
}

void Component::DestroyComponent() {
  if (!std::exchange(doomed_, true)) World::Current().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle;
  Restart(handle, std::move(routine));
  return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  if (!object_->Active()) return;
  hasRoutines_ = true;
  RunningRoutine& running = World::Current().scheduler_.Add(*this, std::move(routine));
  handle = RoutineHandle(running);
  // Runs after the handle is set, so a first step that looks at the caller's handle finds this
  // routine in it.
  running.Resume();
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) World::Current().scheduler_.StopAll(*this);
}

// Brings the callbacks into line with the flags. Any callback may change the flags again.
void Component::Refresh() {
  if (!object_->Active()) {
    StopAllRoutines();
  } else if (!awake_ && !Doomed()) {
    awake_ = true;
    Guarded(*this, [this] { Awake(); });
  }

  const bool wanted = awake_ && enabled_ && object_->Active();
  if (wanted == running_ || (wanted && Doomed())) return;
  // Set before the callback, so a Refresh from inside OnEnable or OnDisable does not call it
  // twice.
  running_ = wanted;
  if (wanted && !std::exchange(listed_, true)) World::Current().Enlist(*this);
  Guarded(*this, [&] { wanted ? OnEnable() : OnDisable(); });
}

void Component::Dispose() {
  SetEnabled(false);
  if (std::exchange(awake_, false)) Guarded(*this, [this] { OnDestroy(); });
  StopAllRoutines();
}

}  // namespace Quorvale
