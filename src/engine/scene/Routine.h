// Timed sequences as coroutines. A routine waits with `co_await GameSeconds(1)`, `RealSeconds(1)`
// or `NextFrame()`, or awaits another routine. Take parameters by value, and never make a capturing
// lambda a routine: its captures die at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Time.h"

namespace Quorvale {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // Ends a routine by going on with the one that awaited it.
  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
      return frame.promise().caller;
    }
  };

  struct promise_type {
    RunningRoutine* runner = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  // Runs a routine inside the one that awaits it.
  struct Call : std::suspend_always {
    explicit Call(Frame frame) : callee(frame) {}

    Frame await_suspend(Frame caller) const {
      callee.promise().runner = caller.promise().runner;
      callee.promise().caller = caller;
      return callee;
    }
    void await_resume() const {
      if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
    }

    Frame callee;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Call operator co_await() const { return Call(frame_); }

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Counts from the next frame, and ends in the first by which that much time has passed.
class [[nodiscard]] Wait : public std::suspend_always {
 public:
  Wait(float seconds, Clock clock) : seconds_(seconds), clock_(clock) {}

  void await_suspend(Routine::Frame frame) const;

 private:
  float seconds_;
  Clock clock_;
};

inline Wait GameSeconds(float seconds) { return {seconds, Clock::Game}; }
inline Wait RealSeconds(float seconds) { return {seconds, Clock::Real}; }
inline Wait NextFrame() { return {0, Clock::Real}; }

// Names a routine that was started; harmless to keep after it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<RunningRoutine> routine_;
};

}  // namespace Quorvale
