#pragma once

#include "framework/vocabulary.h"
#include "platform/content/action_list.h"

// A namespace of its own, so that a plain `Event` stays the platform's wherever `Utilities` is in scope.
namespace Ondrix::Utilities::Events {

// An event that content can listen to as well: `onHit: {actions: [{target: Gate, call: Door.Slam}]}`. The actions run
// first, with the arguments that content gives them.
template <class T1, class... Rest>
  requires(sizeof...(Rest) < 4)
class Event : public platform::Event<T1, Rest...> {
 public:
  static void Describe(Type<Event>& type) { type.Field("actions", &Event::actions); }

  void operator()(T1 first, Rest... rest) const {
    actions();
    platform::Event<T1, Rest...>::operator()(first, rest...);
  }

  ActionList actions;
};

}  // namespace Ondrix::Utilities::Events
