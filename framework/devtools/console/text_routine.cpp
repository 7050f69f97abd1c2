/*
 * Owns and steps the coroutine behind a console command: yield_value leaves a text or a wait in
 * the promise, where current finds it after MoveNext.
 */
#include "framework/devtools/console/text_routine.h"

namespace Ondrix::Console {

TextRoutine& TextRoutine::operator=(TextRoutine&& other) noexcept {
  // The local takes the old coroutine and destroys it on return; self-assignment puts the same
  // handle back.
  TextRoutine old(std::exchange(coroutine_, std::exchange(other.coroutine_, nullptr)));
  return *this;
}

TextRoutine::~TextRoutine() {
  if (coroutine_) coroutine_.destroy();
}

bool TextRoutine::MoveNext() {
  if (!coroutine_ || coroutine_.done()) return false;
  // Overwrites the last text, so a routine that runs to its end does not leave it in current.
  coroutine_.promise().step = Routine::Wait(NextFrame());
  coroutine_.resume();
  if (const std::exception_ptr error = std::exchange(coroutine_.promise().error, nullptr)) {
    std::rethrow_exception(error);
  }
  return !coroutine_.done();
}

TextRoutine::Step& TextRoutine::current() const { return coroutine_.promise().step; }

std::suspend_always TextRoutine::promise_type::yield_value(std::string text) {
  step = std::move(text);
  return {};
}

std::suspend_always TextRoutine::promise_type::yield_value(Routine::Wait wait) {
  step = std::move(wait);
  return {};
}

}  // namespace Ondrix::Console
