/*
 * Builds the addresses of the store pages. On Android they use the market scheme, which the store
 * application opens; elsewhere they are web addresses under the setting `androidStoreUrl`. The
 * developer page is the setting `developerUrl` on every platform.
 */
#include "game/services/promotion/store_links.h"

#include "framework/vocabulary.h"
#include "platform/system/application.h"
#include "platform/system/settings.h"
#include "platform/system/web.h"

namespace {

bool HasStoreApplication() { return application::platformKind() == application::PlatformKind::Android; }

}  // namespace

namespace store_links {

std::string GamePage(const std::string& package) {
  const std::string query = "?id=" + web::Escape(package);
  return HasStoreApplication() ? "market://details" + query
                               : settings::Get("androidStoreUrl") + "/store/apps/details" + query;
}

std::string PublisherSearch() {
  // The prefix is escaped together with the name, so the whole filter is one value of `q`.
  const std::string query = "?q=" + web::Escape("pub:" + application::companyName());
  return HasStoreApplication() ? "market://search" + query : settings::Get("androidStoreUrl") + "/store/search" + query;
}

std::string DeveloperPage() { return settings::Get("developerUrl"); }

}  // namespace store_links
