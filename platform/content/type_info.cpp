/*
 * Answers questions about a described type by walking its own lists and, recursively, those of its
 * bases. Each step into a base passes `self` through that base's `upcast`, so a field or action is
 * paired with the address of the class that declared it. Reading, showing and copying all rest on
 * this walk.
 */
#include "platform/content/type_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/content/suggestion.h"
#include "platform/content/value_traits.h"

namespace platform {
namespace {

// `Read` comes here with a key it has rejected. A field that does exist must then be run-time
// state; otherwise the suggestions are drawn from authored fields only, since content can set no
// others.
[[noreturn]] void FailOnKey(const TypeInfo& type, void* self, const Node::Entry& entry) {
  if (type.FindField(self, entry.key)) {
    entry.value.Fail(fmt::format("'{}' of {} is run-time state; leave it out", entry.key, type.name()));
  }
  std::vector<std::string> names;
  type.ForEachField(self, [&](const FieldInfo& field, void*) {
    if (field.isAuthored) names.emplace_back(field.name);
  });
  entry.value.Fail(fmt::format("{} has no field '{}'{}", type.name(), entry.key, Suggestion(entry.key, names)));
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& id) : id_(&id), fullName_(ReadableName(id)) {}

std::string_view TypeInfo::name() const {
  // The search for the last colon starts at the first '<', so colons in template arguments don't
  // count: "A::B<C::D>" gives "B<C::D>". Without a '<' the whole name is searched, and without a
  // colon it is returned whole.
  const std::size_t colon = fullName_.rfind(':', fullName_.find('<'));
  return std::string_view(fullName_).substr(colon == std::string::npos ? 0 : colon + 1);
}

bool TypeInfo::DerivesFrom(const std::type_info& base) const {
  return *id_ == base || std::ranges::any_of(bases_, [&](const Base& own) { return own.type().DerivesFrom(base); });
}

void* TypeInfo::Upcast(void* self, const std::type_info& base) const {
  if (*id_ == base) return self;
  for (const Base& own : bases_) {
    if (void* found = own.type().Upcast(own.upcast(self), base)) return found;
  }
  return nullptr;
}

void TypeInfo::ForEachField(void* self, FunctionRef<void(const FieldInfo& field, void* owner)> visit) const {
  for (const Base& base : bases_) base.type().ForEachField(base.upcast(self), visit);
  for (const auto& field : fields_) visit(*field, self);
}

// Own fields are tried before those of the bases, so a name declared again in a derived type hides
// the base's field. `FindAction` keeps the same order.
Bound<FieldInfo> TypeInfo::FindField(void* self, std::string_view name) const {
  for (const auto& field : fields_) {
    if (field->name == name) return {field.get(), self};
  }
  for (const Base& base : bases_) {
    if (const Bound<FieldInfo> found = base.type().FindField(base.upcast(self), name)) return found;
  }
  return {};
}

Bound<ActionInfo> TypeInfo::FindAction(void* self, std::string_view name) const {
  for (const ActionInfo& action : actions_) {
    if (action.name == name) return {&action, self};
  }
  for (const Base& base : bases_) {
    if (const Bound<ActionInfo> found = base.type().FindAction(base.upcast(self), name)) return found;
  }
  return {};
}

std::vector<std::string> TypeInfo::ActionNames() const {
  std::vector<std::string> names;
  for (const ActionInfo& action : actions_) names.emplace_back(action.name);
  for (const Base& base : bases_) std::ranges::move(base.type().ActionNames(), std::back_inserter(names));
  return names;
}

void TypeInfo::Read(void* self, const Node& map, const ReadContext& context) const {
  // Checks every key before the first field is written, so an unknown key leaves the instance as
  // it was.
  for (const Node::Entry& entry : map.entries()) {
    const Bound<FieldInfo> field = FindField(self, entry.key);
    if (!field || !field.info->isAuthored) FailOnKey(*this, self, entry);
  }
  // In the order of the description, so that setters run as they do for a copy.
  ForEachField(self, [&](const FieldInfo& field, void* owner) {
    const Node* node = map.Find(field.name);
    // `ForEachField` also visits a base's field that a derived one hides. `FindField` gives the
    // derived one, so the key is written once, to that field.
    if (!node || FindField(self, field.name).info != &field) return;
    detail::LoadAt(*node,
                   [&] { field.Visit(owner, Access::Write, [&](const Value& value) { value.Read(*node, context); }); });
  });
}

Node TypeInfo::Show(const void* self) const {
  Node map = Node::Map();
  ForEachField(const_cast<void*>(self), [&](const FieldInfo& field, void* owner) {
    field.Visit(owner, Access::Read, [&](const Value& value) { map.Set(field.name, value.Show()); });
  });
  return map;
}

// Both addresses take the same upcasts, so both must be instances of this very type. They may be
// equal: a plain member then skips the assignment and only relinks its references.
void TypeInfo::CopyFields(void* to, void* from, CopyMap map) const {
  for (const Base& base : bases_) base.type().CopyFields(base.upcast(to), base.upcast(from), map);
  for (const auto& field : fields_) field->Copy(to, from, map);
}

}  // namespace platform
