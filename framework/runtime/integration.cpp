/*
 * Builds the plug-in list from an encrypted streaming asset, starts its records at launch, and
 * stores the `active` flag of each.
 */
#include "framework/runtime/integration.h"

#include "platform/content/type.h"

namespace Ondrix::Integrations {

using namespace Serialization;

void Integration::Describe(Type<Integration>& type) { type.Base<ISerializable>(); }

Storage<Integration>& Integration::storage() {
  // Built by whichever caller comes first; if several threads do, the others wait for it.
  static Storage<Integration> list("Integrations.ks", TextCatalog::StreamingAssets, /*encrypted=*/true);
  return list;
}

void Integration::InitializeOnLoad() {
  for (const auto& integration : storage().items()) integration->Initialize();
}

void Integration::Serialize(Writer& writer) const { writer.Write("active", active); }

void Integration::Deserialize(const Reader& reader) { reader.Read("active", active); }

}  // namespace Ondrix::Integrations
