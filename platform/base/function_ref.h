/*
 * Reduces a callable to its address and a plain function pointer that casts the address back and
 * calls it, so a function can accept a lambda without being a template.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature>
class FunctionRef;

// A borrowed callable, for parameters only: it never allocates and must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  // The first condition leaves copying a FunctionRef to its copy constructor instead of wrapping
  // it again.
  template <class Function>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, FunctionRef> &&
             std::is_invocable_r_v<Result, const Function&, Args...>)
  FunctionRef(const Function& function)
      : function_(std::addressof(function)), call_([](const void* target, Args... args) -> Result {
          return (*static_cast<const Function*>(target))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call_(function_, std::forward<Args>(args)...); }

 private:
  const void* function_;
  Result (*call_)(const void*, Args...);
};

}  // namespace platform
