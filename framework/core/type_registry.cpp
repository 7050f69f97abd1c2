#include "framework/core/type_registry.h"

namespace Ondrix::Utilities::Utils {

std::vector<const TypeInfo*> FindInheritorTypes(const std::type_info& type, bool exclude) {
  std::vector<const TypeInfo*> found;
  for (const TypeTable::Entry& entry : TypeTable::Instance().entries()) {
    if (entry.type->DerivesFrom(type) && !(exclude && entry.type->id() == type)) found.push_back(entry.type);
  }
  return found;
}

}  // namespace Ondrix::Utilities::Utils
