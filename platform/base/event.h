#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/log.h"

namespace platform {

// A list of listeners, called in the order they were added. Raising runs those that were there when it began, skips
// dead owners, and logs a listener's exception before it goes on to the next.
template <class... Args>
class Event {
 public:
  // `function` is a method of the owner, or a lambda. Adding a method twice calls it twice.
  template <std::derived_from<Object> Owner, class Function>
  void Add(Owner* owner, Function function) {
    const MethodKey key = KeyOf(function);
    Edit().push_back({Callback<Args...>(owner, std::move(function)), key});
  }
  void Add(Callback<Args...> callback) { Edit().push_back({std::move(callback), {}}); }

  // Removes the latest addition of this pair.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) {
    Listeners& listeners = Edit();
    for (auto listener = listeners.end(); listener != listeners.begin();) {
      --listener;
      if (listener->callback.owner() == owner && listener->method == KeyOf(method)) {
        listeners.erase(listener);
        return;
      }
    }
  }

  void RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.callback.owner() == owner; });
  }
  void Clear() { listeners_.reset(); }

  void operator()(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) log::Guard([&] { listener.callback(args...); });
  }

 private:
  using MethodKey = std::array<std::uintptr_t, 2>;
  struct Listener {
    Callback<Args...> callback;
    MethodKey method;
  };
  using Listeners = std::vector<Listener>;

  template <class Function>
  static MethodKey KeyOf(const Function& function) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof(function) <= sizeof(key));
      std::memcpy(key.data(), &function, sizeof(function));
    }
    return key;
  }

  // A list that a raise still holds is left to it.
  Listeners& Edit() {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    if (listeners_.use_count() > 1) listeners_ = std::make_shared<Listeners>(*listeners_);
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener.callback; });
    return *listeners_;
  }

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace platform
