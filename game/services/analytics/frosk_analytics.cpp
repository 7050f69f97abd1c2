/*
 * Registers the component with its base type and exposes its three flags as named states.
 */
#include "game/services/analytics/frosk_analytics.h"

#include "platform/content/type.h"

void FroskAnalytics::Describe(Type<FroskAnalytics>& type) {
  type.Base<Component>()
      .State("isInialized", &FroskAnalytics::isInialized)
      .State("IsAvailable", &FroskAnalytics::IsAvailable)
      .State("log", &FroskAnalytics::log);
}
