#include "game/types.h"

#include "framework/vocabulary.h"
#include "game/services/ads/ad_integrations.h"
#include "game/services/ads/adverts_settings.h"
#include "game/services/ads/coins_pack_ad.h"
#include "game/services/ads/my_advertising.h"
#include "platform/content/type_table.h"

void AddServiceTypes([[maybe_unused]] TypeTable& types) {
  // Advertising
  types.Add<MyAdvertising>();
  types.Add<CoinsPackAD>();
  types.Add<Ondrix::Advertising::AdMobIntegration>();
  types.Add<Ondrix::Advertising::VideoAdsIntegration>();
  types.Add<Ondrix::Advertising::AdvertsSettings>();
}
