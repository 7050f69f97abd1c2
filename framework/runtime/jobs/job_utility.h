#pragma once

#include <memory>
#include <vector>

#include "platform/content/type_info.h"

// Finds the job types in the type table, for a space to build its list from.
namespace Ondrix::Jobs::JobUtility {

using Types = std::vector<const platform::TypeInfo*>;

const Types& AllJobs();

template <class T>
Types Inheritors(Types types) {
  std::erase_if(types, [](const platform::TypeInfo* type) { return !type->DerivesFrom(typeid(T)); });
  return types;
}

// One new object of each type; null for a type that is no `T` or cannot be made.
template <class T>
std::vector<std::unique_ptr<T>> Emit(const Types& types) {
  std::vector<std::unique_ptr<T>> made;
  for (const platform::TypeInfo* type : types) made.push_back(type->Create<T>());
  return made;
}

}  // namespace Ondrix::Jobs::JobUtility
