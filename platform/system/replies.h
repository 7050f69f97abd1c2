#pragma once

#include <utility>

#include "platform/base/callback.h"

// How a plug-in answers: at the start of a later frame, never inside the call that asked. For the main thread.
namespace platform::replies {

// Replies run in the order they were posted. One whose owner is gone is dropped; what one throws is logged.
void Post(Callback<> reply);

template <std::derived_from<Object> Owner, class Function>
void Post(Owner* owner, Function function) {
  Post(Callback<>(owner, std::move(function)));
}

// Calls `reply` with copies of the values.
template <class... Args, class... Values>
  requires(sizeof...(Args) > 0)
void Post(Callback<Args...> reply, Values... values) {
  Post(Callback<>::Unowned([reply = std::move(reply), ... values = std::move(values)] { reply(values...); }));
}

// For the engine.
void Deliver();

}  // namespace platform::replies
