/*
 * Compares an object's required symbols with the registry's list as it wakes, and destroys the
 * object if one is absent.
 */
#include "framework/dormant/game_core/sds_mask.h"

#include <algorithm>

#include "framework/dormant/game_core/content.h"

namespace Ondrix::GameCore {

void SDSMask::Describe(Type<SDSMask>& type) { type.Base<Component>().Field("requirements", &SDSMask::requirements); }

void SDSMask::Awake() {
  const Ref<Content> registry = Content::main();
  // Without a registry the object stays, and only the error is logged.
  if (!registry) return log::Error("Content manager is not found");
  const auto isEnabled = [&](const std::string& symbol) { return std::ranges::count(registry->SDSymbols, symbol) > 0; };
  if (!std::ranges::all_of(requirements, isEnabled)) Destroy(object());
}

}  // namespace Ondrix::GameCore
