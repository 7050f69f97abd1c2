/*
 * Owns a coroutine frame and steps it. Each `co_yield` stores a `Wait` in the promise, to be read
 * through `wait()` after `Resume` has returned true. Latches and handles become `WaitWhile`
 * conditions that hold their own copy.
 */
#include "platform/scene/routine.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
  // `old` destroys the previous frame on return, once the new one is in place. Moving a routine
  // onto itself leaves it unchanged.
  Routine old(std::exchange(coroutine_, std::exchange(other.coroutine_, nullptr)));
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

bool Routine::Resume() {
  if (!coroutine_ || coroutine_.done() || isOrphaned()) return false;
  // The routine may move this very object, by growing the list that holds it.
  const std::coroutine_handle<promise_type> coroutine = coroutine_;
  coroutine.promise().wait = NextFrame();
  coroutine.resume();
  // A throw also finishes the coroutine, so a further `Resume` returns false and does not throw
  // again.
  if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
  return !coroutine.done();
}

Routine::Wait& Routine::wait() const { return coroutine_.promise().wait; }

bool Routine::isOrphaned() const {
  if (!coroutine_) return false;
  const ObjectId self = coroutine_.promise().self;
  return self != ObjectId() && !Object::Find(self);
}

std::suspend_always Routine::promise_type::yield_value(Wait next) {
  wait = std::move(next);
  return {};
}

std::suspend_always Routine::promise_type::yield_value(const Latch& latch) {
  return yield_value(WaitWhile{[latch] { return !latch.isOpen(); }});
}

std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& handle) {
  return yield_value(WaitWhile{[handle] { return static_cast<bool>(handle); }});
}

}  // namespace platform
