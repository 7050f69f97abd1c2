#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/base/callback.h"

namespace platform {

// What a routine can `co_yield`, besides a `Latch`, a `RoutineHandle` or another `Routine`.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;  // of game time; even 0 waits for the next frame
};
struct WaitForRealSeconds {
  float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedStep {};
// Asked at once and then once a frame, so a condition that is already false costs no frame.
struct WaitWhile {
  std::function<bool()> keepWaiting;
};

// A flag shared by a routine and a callback, which either may outlive. Yielding it waits until it is open.
class Latch {
 public:
  bool isOpen() const { return *isOpen_; }
  void Open() const { *isOpen_ = true; }

  template <class... Args>
  Callback<Args...> Opener() const {
    return Callback<Args...>::Unowned([latch = *this](Args...) { latch.Open(); });
  }

 private:
  std::shared_ptr<bool> isOpen_ = std::make_shared<bool>(false);
};

struct RunningRoutine;

// Names a routine that a component started. It is true while the routine runs; yielding it waits for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  explicit operator bool() const;
  // Does nothing when the routine has ended. A routine that stops itself runs on to its next `co_yield`.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

// A resumable sequence: a named function that takes its arguments by value, never a capturing lambda. It does
// nothing until it is started or yielded. A yielded routine takes its first step at once, and its parent goes on in
// the frame in which it ends. A method's routine ends when its `Object` is destroyed, wherever it runs.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Wait = std::variant<NextFrame, WaitForSeconds, WaitForRealSeconds, WaitForEndOfFrame, WaitForFixedStep,
                            WaitWhile, Routine>;

  Routine() = default;  // one that has ended already
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(coroutine_); }

  // For schedulers. Runs to the next `co_yield` and returns true, or to the end and returns false. Passes on what
  // the routine throws.
  bool Resume();
  // What the last `Resume` yielded.
  Wait& wait() const;
  // Whether this is a method of an object that no longer exists. Its wait must not be asked then.
  bool isOrphaned() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

struct Routine::promise_type {
  promise_type() = default;
  template <std::derived_from<Object> Self, class... Args>
  explicit promise_type(const Self& self, const Args&...) : self(self.id()) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always yield_value(Wait next);
  std::suspend_always yield_value(const Latch& latch);
  std::suspend_always yield_value(const RoutineHandle& handle);

  ObjectId self;
  Wait wait;
  std::exception_ptr error;
};

}  // namespace platform
