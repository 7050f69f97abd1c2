#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/base/enums.h"
#include "platform/content/type_table.h"

// Questions to the type table. Answers come in the order the layers list their types and markers.
namespace Ondrix::Utilities::Utils {

// Abstract types are among them; `type` itself unless it is excluded.
std::vector<const TypeInfo*> FindInheritorTypes(const std::type_info& type, bool exclude);

template <class T>
std::vector<const TypeInfo*> FindInheritorTypes(bool exclude) {
  return FindInheritorTypes(typeid(T), exclude);
}

// A method's marker holds the method.
template <class Marker>
std::vector<Marker> GetAllMethodsWithAttribute() {
  return TypeTable::Instance().Marked<Marker>();
}

// A type's marker names it in the field `const TypeInfo* type`. The type's own come before those it inherits.
template <class Marker>
std::vector<Marker> GetAttributes(const TypeInfo& type) {
  std::vector<Marker> markers;
  int own = 0;
  for (const Marker& marker : TypeTable::Instance().Marked<Marker>()) {
    if (marker.type == &type) {
      markers.insert(markers.begin() + own++, marker);
    } else if (type.DerivesFrom(marker.type->id())) {
      markers.push_back(marker);
    }
  }
  return markers;
}

template <class Marker>
std::optional<Marker> GetAttribute(const TypeInfo& type) {
  const std::vector<Marker> markers = GetAttributes<Marker>(type);
  return markers.empty() ? std::nullopt : std::optional(markers.front());
}

// Null for a type that is no `T`. Throws for one that cannot be created.
template <class T>
std::unique_ptr<T> Emit(const TypeInfo& type) {
  if (!type.canCreate()) throw std::invalid_argument(type.fullName() + " cannot be created without arguments");
  return type.Create<T>();
}

// Ascending as unsigned numbers, so a negative value comes last.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values = platform::EnumValues<Enum>();
  std::ranges::sort(values, {}, [](Enum value) { return static_cast<unsigned>(value); });
  return values;
}

}  // namespace Ondrix::Utilities::Utils
