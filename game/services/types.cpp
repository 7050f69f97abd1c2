/*
 * Adds the service side of the game to the type table: advertising, game services, leaderboards,
 * purchases, analytics and promotion. AddGameTypes calls the one function here last, so these
 * types follow the gameplay and meta ones in discovery order. The function keeps no state of its
 * own; all it does goes into the table it is given. Besides adding types, it marks one of them
 * with a serialized name and one static method as launch code.
 */
#include "game/types.h"

#include "framework/core/launch/on_launch.h"
#include "framework/serialization/serializable.h"
#include "framework/vocabulary.h"
#include "game/services/ads/ad_integrations.h"
#include "game/services/ads/adverts_settings.h"
#include "game/services/ads/coins_pack_ad.h"
#include "game/services/ads/fake_ads_panel.h"
#include "game/services/ads/my_advertising.h"
#include "game/services/analytics/analytic.h"
#include "game/services/analytics/debug_analytics_integration.h"
#include "game/services/analytics/flurry_integration.h"
#include "game/services/analytics/frosk_analytics.h"
#include "game/services/game_services/game_services_buttons.h"
#include "game/services/game_services/google_achievement.h"
#include "game/services/game_services/google_saved_game.h"
#include "game/services/game_services/my_google_manager.h"
#include "game/services/game_services/my_google_native_sharing.h"
#include "game/services/leaderboards/ranking_system.h"
#include "game/services/leaderboards/show_leaderboard_btn.h"
#include "game/services/promotion/inhouse_buttons.h"
#include "game/services/promotion/my_inhouse_ad_manager.h"
#include "game/services/promotion/service_assistant.h"
#include "game/services/purchases/coin_iap_ui.h"
#include "game/services/purchases/my_iap_item.h"
#include "game/services/purchases/no_ads_purchase_btn.h"
#include "game/services/purchases/purchasing_settings.h"
#include "game/services/purchases/store_purchase_integration.h"
#include "platform/content/type_table.h"

// Types are added in the order of the statements, and within a chained line from left to right, so
// moving a line changes the discovery order.
void AddServiceTypes([[maybe_unused]] TypeTable& types) {
  // Advertising
  types.Add<MyAdvertising>();
  types.Add<CoinsPackAD>();
  types.Add<Ondrix::Advertising::AdMobIntegration>();
  types.Add<Ondrix::Advertising::VideoAdsIntegration>();
  types.Add<Ondrix::Advertising::AdvertsSettings>();
  types.Add<Ondrix::Advertising::FakeAdsPanel>();

  // Game services
  types.Add<MyGoogleManager>();
  types.Add<GoogleSavedGame>();
  types.Add<GoogleAchievement>();
  types.Add<MyGoogleSignInOutBtn>();
  types.Add<LoadGameBtn>();
  types.Add<SaveGameBtn>();
  types.Add<ShowAchievementBtn>();
  types.Add<MyGoogleNativeSharing>();
  types.Add<ShareButton>();

  // Leaderboards
  types.Add<RankingSystem>();
  types.Add<ShowLeaderboardBtn>();

  // In-app purchases
  using Ondrix::Services::StorePurchaseIntegration;
  // Adding a class does not cover the classes nested in it, so IAP gets an entry of its own beside
  // StorePurchaseIntegration.
  types.Add<StorePurchaseIntegration>().Add<StorePurchaseIntegration::IAP>().Add<DisableADsIAP>().Add<CoinsPack>();
  types.Add<Ondrix::Services::PurchasingSettings>();
  types.Add<CoinIAPUI>().Add<NoAdsPurchaseBtn>().Add<MyIAPItem>();

  // Analytics
  using Ondrix::Analytics::DebugAnalyticsIntegration;
  using Ondrix::Serialization::SerializeAs;
  types.Add<DebugAnalyticsIntegration>().Add<Ondrix::Analytics::FlurryIntegration>();
  types.Add<DebugAnalyticsIntegration::AOEvents>().Add<DebugAnalyticsIntegration::AOEvent>();
  // Ties the nested type to its bare name, without the enclosing class. The name is plain text, so
  // renaming the C++ type does not change it.
  types.Mark(SerializeAs(TypeOf<DebugAnalyticsIntegration::AOEvent>(), "AOEvent"));
  types.Add<FroskAnalytics>();
  // Initialize is handed over as a function and not called here. The compiler checks the function
  // but not the text before it, so a rename has to be carried into the text by hand.
  types.Mark(Ondrix::Utilities::OnLaunchAttribute("Ondrix.Analytics.Analytic:Initialize",
                                                  Ondrix::Analytics::Analytic::Initialize, 0, true));

  // Promotion, store links and the rate prompt
  types.Add<MyInhouseAdManager>();
  types.Add<InhouseAppBtn>();
  types.Add<InhouseWindowOpenBtn>();
  types.Add<OpenAppButton>();
  types.Add<OpenCompanyBtn>();
  types.Add<ServiceAssistant>();
}
