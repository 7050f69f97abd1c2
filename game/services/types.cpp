#include "game/types.h"

#include "framework/vocabulary.h"
#include "game/services/ads/ad_integrations.h"
#include "game/services/ads/adverts_settings.h"
#include "game/services/ads/coins_pack_ad.h"
#include "game/services/ads/my_advertising.h"
#include "game/services/game_services/game_services_buttons.h"
#include "game/services/game_services/google_achievement.h"
#include "game/services/game_services/google_saved_game.h"
#include "game/services/game_services/my_google_manager.h"
#include "game/services/game_services/my_google_native_sharing.h"
#include "game/services/leaderboards/ranking_system.h"
#include "game/services/leaderboards/show_leaderboard_btn.h"
#include "platform/content/type_table.h"

void AddServiceTypes([[maybe_unused]] TypeTable& types) {
  // Advertising
  types.Add<MyAdvertising>();
  types.Add<CoinsPackAD>();
  types.Add<Ondrix::Advertising::AdMobIntegration>();
  types.Add<Ondrix::Advertising::VideoAdsIntegration>();
  types.Add<Ondrix::Advertising::AdvertsSettings>();

  // Game services
  types.Add<MyGoogleManager>();
  types.Add<GoogleSavedGame>();
  types.Add<GoogleAchievement>();
  types.Add<MyGoogleSignInOutBtn>();
  types.Add<LoadGameBtn>();
  types.Add<SaveGameBtn>();
  types.Add<ShowAchievementBtn>();
  types.Add<MyGoogleNativeSharing>();

  // Leaderboards
  types.Add<RankingSystem>();
  types.Add<ShowLeaderboardBtn>();
}
