#pragma once

#include <string_view>

#include "framework/runtime/content/contexted_behaviour.h"

// Keeps killed `IReserved` content, switched off under the object "Reserved", to be emitted again.
namespace Ondrix::Reserve {

using ContentManager::Condition;
using ContentManager::ContextedBehaviour;
using ContentManager::LiveContext;

void Put(Ref<ContentManager::IReserved> reserved);

// The oldest that fits: active, without a parent, and initialised in `context` when there is one; none when that
// one has been destroyed.
Ref<ContextedBehaviour> TakeFirst(const Condition<ContextedBehaviour>& condition, Ref<LiveContext> context);

template <std::derived_from<ContextedBehaviour> L>
Ref<L> Take(const Condition<L>& condition, Ref<LiveContext> context = {}) {
  return TakeFirst(ContentManager::OfType(condition), context).template As<L>();
}
template <std::derived_from<ContextedBehaviour> L>
Ref<L> Take(Ref<L> reference, Ref<LiveContext> context = {}) {
  return Take<L>([&](L& parked) { return parked.original() == reference->original(); }, context);
}
template <std::derived_from<ContextedBehaviour> L>
Ref<L> Take(std::string_view name, Ref<LiveContext> context = {}) {
  return Take<L>([&](L& parked) { return parked.name() == name; }, context);
}

// Asks for at least `count` parked copies of a registered template or of a copy of one. The work is spread over frames.
void Prepare(Ref<ContextedBehaviour> content, int count);

}  // namespace Ondrix::Reserve
