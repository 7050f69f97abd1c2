/*
 * Keeps the two platform keys of the record next to the base fields when it is written and read,
 * and switches the plug-in off at start.
 */
#include "game/services/analytics/flurry_integration.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"

namespace Ondrix::Analytics {

void FlurryIntegration::Describe(Type<FlurryIntegration>& type) { type.Base<AnalyticIntegration>(); }

void FlurryIntegration::Initialize() {
  AnalyticIntegration::Initialize();
  // Set after the base call, so the plug-in is listed in the hub but inactive.
  active = false;
}

void FlurryIntegration::Serialize(Serialization::Writer& writer) const {
  AnalyticIntegration::Serialize(writer);
  writer.Write("iOSKey", ApiKey_iOS);
  writer.Write("androidKey", ApiKey_Android);
}

void FlurryIntegration::Deserialize(const Serialization::Reader& reader) {
  AnalyticIntegration::Deserialize(reader);
  reader.Read("iOSKey", ApiKey_iOS);
  reader.Read("androidKey", ApiKey_Android);
}

}  // namespace Ondrix::Analytics
