/*
 * Gives content access by name to a few numbers from the profile and the ads service. Get and Keys
 * share the table in References, so an entry added there can be both read and listed.
 */
#include "game/meta/labels/reference.h"

#include <map>

#include "game/meta/profile/current_user.h"
#include "game/services/ads/my_advertising.h"

namespace {

using Providers = std::map<std::string_view, int (*)()>;

const Providers& References() {
  static const Providers references = {
      {"Last level Index", [] { return CurrentUser::Instance()->lastlevelIndex; }},
      {"No Ads", [] { return CurrentUser::Instance()->Item(ItemID::noads); }},
      {"Ready Rewarded Ad", [] { return MyAdvertising::Instance()->CountOfReadyAds(AdType::Rewarded); }},
  };
  return references;
}

}  // namespace

int Reference::Get(std::string_view name) {
  const auto provider = References().find(name);
  // The provider runs at each lookup, so the number is current.
  return provider == References().end() ? 0 : provider->second();
}

const std::vector<std::string>& Reference::Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names;
    // The map is sorted by name, which gives the list its order.
    for (const auto& [name, provider] : References()) names.emplace_back(name);
    return names;
  }();
  return keys;
}
