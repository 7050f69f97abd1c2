#include "framework/core/singletons.h"

#include "platform/content/resources.h"
#include "platform/data/strings.h"

namespace Ondrix::Utilities::detail {

std::string DottedName(const TypeInfo& type) { return strings::Replace(type.fullName(), "::", "."); }

void ReadPackagedAsset(const std::string& name, const TypeInfo& type, void* self) {
  const std::string path = "assets/" + name + ".yaml";
  if (resources::Locate(path)) type.Read(self, LoadYaml(path), {});
}

}  // namespace Ondrix::Utilities::detail
