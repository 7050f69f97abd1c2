#pragma once

#include <functional>
#include <utility>

#include "platform/base/ref.h"

namespace platform {

// A function tied to an owner. Calling it does nothing when it is empty or the owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  // `function` is a method of the owner, or any callable; a lambda may capture the owner's `this`.
  template <std::derived_from<Object> Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }

  // For a function that refers to nothing that can vanish.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.function_ = std::move(function);
    return callback;
  }

  explicit operator bool() const { return function_ && (owner_.id() == ObjectId() || owner_); }
  Ref<Object> owner() const { return owner_; }

  void operator()(Args... args) const {
    if (*this) function_(std::forward<Args>(args)...);
  }

 private:
  Ref<Object> owner_;
  std::function<void(Args...)> function_;
};

}  // namespace platform
