/*
 * Keeps the types in a plain list in the order they were added and searches it from the front. A
 * type added under two names is therefore found under either, while a search by id gives its first
 * entry.
 */
#include "platform/content/type_table.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/suggestion.h"

namespace platform {

TypeTable& TypeTable::Instance() {
  static TypeTable table;
  return table;
}

TypeTable& TypeTable::Add(const TypeInfo& type, std::string_view name) {
  if (name.empty()) name = type.name();
  // Adding a type again under the same name changes nothing; only a different type under a taken
  // name throws.
  const TypeInfo* holder = Find(name);
  if (!holder) {
    entries_.push_back({std::string(name), &type});
  } else if (holder != &type) {
    throw std::logic_error("'" + std::string(name) + "' already names " + holder->fullName() + "; give " +
                           type.fullName() + " another name");
  }
  return *this;
}

const TypeInfo* TypeTable::Find(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  return entry == entries_.end() ? nullptr : entry->type;
}

const TypeInfo* TypeTable::Find(const std::type_info& id) const {
  const auto entry = std::ranges::find_if(entries_, [&](const Entry& each) { return each.type->id() == id; });
  return entry == entries_.end() ? nullptr : entry->type;
}

const TypeInfo& TypeTable::Get(std::string_view name, const Node& place) const {
  // The list of names is built only on failure, for the suggestion in the message.
  if (const TypeInfo* type = Find(name)) return *type;
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  place.Fail("unknown type '" + std::string(name) + "'" + Suggestion(name, names));
}

}  // namespace platform
