/*
 * Resolves a class name from content to a type by scanning the type table, and remembers the
 * result, found or not, so that later calls do not scan again.
 */
#include "framework/dormant/spaces/type_selector.h"

#include "platform/content/type_table.h"
#include "platform/data/strings.h"

namespace Ondrix {
namespace {

const TypeInfo* FindClass(std::string_view typeName) {
  // "Ondrix.Spaces.Harbour, Game" is cut to "Ondrix.Spaces.Harbour"; without a comma, find returns
  // npos and the whole name stays.
  const std::string_view className = typeName.substr(0, typeName.find(", "));
  if (className.empty()) return nullptr;
  for (const TypeTable::Entry& entry : TypeTable::Instance().entries()) {
    if (entry.name == className || strings::Replace(entry.type->fullName(), "::", ".") == className) return entry.type;
  }
  return nullptr;
}

}  // namespace

void TypeSelector::Describe(Type<TypeSelector>& type) {
  type.Field("className", &TypeSelector::className).Field("assemblyName", &TypeSelector::assemblyName);
}

std::string TypeSelector::GetTypeName() const {
  return assemblyName.empty() ? className : className + ", " + assemblyName;
}

const TypeInfo* TypeSelector::GetSelectedType() {
  if (type || className == nullClassName) return type;
  type = FindClass(GetTypeName());
  // The marker overwrites the name itself, so GetTypeName no longer gives the one that failed.
  if (!type) className = nullClassName;
  return type;
}

}  // namespace Ondrix
