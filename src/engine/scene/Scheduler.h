// Keeps the routines that have been started and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace Quorvale {

class Component;

class RunningRoutine : public Referent {
 public:
  RunningRoutine(const Component& owner, Routine routine);

  void Resume();
  void Sleep(Routine::Frame frame, float seconds, Clock clock);
  void Advance();
  void Stop() { ended_ = true; }
  bool Ended() const { return ended_; }
  const Component* Owner() const { return owner_; }

 private:
  const Component* owner_;  // Stops its routines before it dies.
  Routine routine_;
  Routine::Frame innermost_;
  double secondsLeft_ = 0;
  Clock clock_ = Clock::Game;
  std::uint64_t sleptInFrame_ = 0;
  bool ended_ = false;
};

class Scheduler {
 public:
  // The new routine has not run yet.
  RunningRoutine& Add(const Component& owner, Routine routine);
  void Advance();
  void StopAll(const Component& owner);
  // Frees what has ended. No routine may be in the middle of a step.
  void Sweep();

 private:
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace Quorvale
