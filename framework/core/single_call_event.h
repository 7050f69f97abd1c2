#pragma once

#include <deque>
#include <utility>

#include "framework/vocabulary.h"

// Callbacks that are called once, in order, and then forgotten.
template <class... Args>
class SingleCallEvent {
 public:
  void Add(Callback<Args...> callback) { queue_.push_back(std::move(callback)); }
  SingleCallEvent& operator+=(Callback<Args...> callback) {
    Add(std::move(callback));
    return *this;
  }

  // Also calls those that are added meanwhile. A failure reaches the caller, and the rest stay queued.
  void Invoke(Args... args) {
    while (!queue_.empty()) {
      const Callback<Args...> callback = std::move(queue_.front());
      queue_.pop_front();
      callback(args...);
    }
  }

 private:
  std::deque<Callback<Args...>> queue_;
};
