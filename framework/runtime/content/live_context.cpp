/*
 * Tracks the live items of a scope and holds arguments for them, keyed by type. Add gives an item
 * its context and initialises it before listing it; killing content takes it off the list again
 * through Remove. Arguments go through Store, which keeps one entry per key.
 */
#include "framework/runtime/content/live_context.h"

#include <stdexcept>

#include "platform/content/instance.h"

namespace Ondrix::ContentManager {
namespace {

// A value known to the type table is checked through its described bases; any other must be of
// exactly the key's type.
bool IsInstanceOf(Object& value, const TypeInfo& type) {
  const Instance instance = Instance::Of(&value);
  return instance ? instance.type->DerivesFrom(type.id()) : typeid(value) == type.id();
}

}  // namespace

LiveContext& LiveContext::globalContext() {
  static LiveContext context;
  return context;
}

LiveContext::LiveContext(const std::vector<Ref<Object>>& arguments) {
  for (const Ref<Object>& argument : arguments) {
    // The reference matters: typeid then yields the argument's dynamic type, not Object.
    const Object& value = *argument;
    if (!FindExact(typeid(value))) Store(typeid(value), argument);
  }
}

bool LiveContext::Add(Ref<ILiveContexted> item, bool initialize) {
  if (Contains(item)) return false;
  // Set before Initialize, which may need the context. The item is listed only afterwards, so
  // searches made during its Initialize do not find it.
  item->context = this;
  if (initialize) item->Initialize();
  // Those that went with their scene never said so.
  std::erase_if(all_, std::logical_not());
  all_.push_back(item);
  return true;
}

void LiveContext::Remove(Ref<ILiveContexted> item) { std::erase(all_, item); }

bool LiveContext::Contains(Ref<ILiveContexted> item) const {
  return item && std::ranges::find(all_, item) != all_.end();
}

void LiveContext::KillEverything() {
  // Walks a copy, because Kill may call Remove and change the list. Killing one item may also
  // destroy a later one, hence the test below.
  for (const Ref<ILiveContexted>& item : std::vector(all_)) {
    if (item) item->Kill();
  }
}

void LiveContext::SetArgument(const TypeInfo* keyType, Ref<Object> value) {
  if (!value) throw NullReferenceError("value");
  if (!keyType) throw NullReferenceError("keyType");
  if (!IsInstanceOf(*value, *keyType)) throw std::runtime_error("Type of the Value is not instance of keyType");
  Store(keyType->id(), value);
}

void LiveContext::RemoveArgument(Ref<Object> value) {
  // One value may be stored under several keys, such as its own type and a base; all those entries
  // go.
  std::erase_if(arguments_, [&](const Argument& argument) { return argument.value == value; });
}

void LiveContext::Store(const std::type_info& key, Ref<Object> value) {
  if (!value) throw NullReferenceError("value");
  const auto known = std::ranges::find_if(arguments_, [&](const Argument& argument) { return *argument.key == key; });
  if (known == arguments_.end()) {
    arguments_.push_back({&key, value});
  } else {
    // Replaced in place, so the key keeps its position, which decides what FindInherited meets
    // first.
    known->value = value;
  }
}

Ref<Object> LiveContext::FindExact(const std::type_info& key) const {
  for (const Argument& argument : arguments_) {
    if (*argument.key == key) return argument.value;
  }
  return {};
}

Ref<Object> LiveContext::FindInherited(const TypeInfo& type) const {
  for (const Argument& argument : arguments_) {
    if (type.DerivesFrom(*argument.key)) return argument.value;
  }
  return {};
}

}  // namespace Ondrix::ContentManager
