/*
 * Steps through the routines that components have started. A wait inside a routine reaches Sleep
 * through the promise's runner, which notes the frame to resume and the time left for Advance to
 * count down. Stopping or finishing only marks a routine, and Sweep frees it later, so the list
 * keeps its entries during a step.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

namespace Quorvale {
namespace {

// Keeps thirty frames of 1/60 s from falling short of half a second by a rounding error.
constexpr double kSlack = 1e-5;

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const {
  frame.promise().runner->Sleep(frame, seconds_, clock_);
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine_(&routine) {}

bool RoutineHandle::Running() const { return routine_ && !routine_->Ended(); }

void RoutineHandle::Stop() const {
  if (routine_) routine_->Stop();
}

RunningRoutine::RunningRoutine(const Component& owner, Routine routine)
    : owner_(&owner), routine_(std::move(routine)), innermost_(routine_.frame_) {
  innermost_.promise().runner = this;
}

void RunningRoutine::Resume() {
  innermost_.resume();
  // The outermost frame decides, since the one just resumed may be nested in it.
  if (!routine_.frame_.done()) return;
  ended_ = true;
  Guarded(*owner_, [this] { Routine::Call(routine_.frame_).await_resume(); });
}

void RunningRoutine::Sleep(Routine::Frame frame, float seconds, Clock clock) {
  innermost_ = frame;
  secondsLeft_ = seconds;
  clock_ = clock;
  sleptInFrame_ = Time::Frame();
}

void RunningRoutine::Advance() {
  // The frame in which a wait began does not count towards it. With frames of 0.02 s, a wait of
  // 0.05 s ends in the third frame after.
  if (ended_ || sleptInFrame_ == Time::Frame()) return;
  secondsLeft_ -= Time::Delta(clock_);
  if (secondsLeft_ <= kSlack) Resume();
}

RunningRoutine& Scheduler::Add(const Component& owner, Routine routine) {
  return *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
}

void Scheduler::Advance() {
  // By index: a step may start more routines.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->Advance();
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& routine : routines_) {
    if (routine->Owner() == &owner) routine->Stop();
  }
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& routine) { return routine->Ended(); });
}

}  // namespace Quorvale
