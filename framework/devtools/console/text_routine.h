#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <utility>
#include <variant>

#include "framework/vocabulary.h"

namespace Ondrix::Console {

// The work of a console command. Each text that it yields is a line of output, and the next step comes a frame later;
// a wait of a `Routine` only pauses it. Like a routine, it is a named function that takes its arguments by value, and
// it does nothing until it is stepped.
//
//   TextRoutine Countdown(int from) {
//     for (int left = from; left > 0; --left) {
//       co_yield ToText(left);
//       co_yield WaitForSeconds{1};
//     }
//   }
class [[nodiscard]] TextRoutine {
 public:
  struct promise_type;
  using Step = std::variant<std::string, Routine::Wait>;

  TextRoutine() = default;  // one that has ended already
  TextRoutine(TextRoutine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  TextRoutine& operator=(TextRoutine&& other) noexcept;
  ~TextRoutine();

  explicit operator bool() const { return static_cast<bool>(coroutine_); }

  // Runs to the next `co_yield` and returns true, or to the end and returns false. Passes on what it throws.
  bool MoveNext();
  // What the last `MoveNext` yielded.
  Step& current() const;

 private:
  explicit TextRoutine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

struct TextRoutine::promise_type {
  TextRoutine get_return_object() { return TextRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always yield_value(std::string text);
  std::suspend_always yield_value(Routine::Wait wait);

  Step step;
  std::exception_ptr error;
};

}  // namespace Ondrix::Console
